// Sending the configuration to the reader: open the port on the first send or
// after a port change, test the reader, send line count and direction.
#include "TTesteForm.h"

#include "EnvioLeitora.h"
#include "GrupoRadio.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>

#include <algorithm>

void TTesteForm::BitBtn1Click() {
    Desabilitar(BitBtn1);
    Desabilitar(BitBtn3);
    Desabilitar(BitBtn5);

    const int porta = std::clamp(CBSerial->currentIndex(), 0, 8) + 1;
    const char sentido = RdgLeitura->ItemIndex() == 0 ? 'U' : 'B';
    if (RdgFormato->ItemIndex() == 1) {
        // The spin box's value, never its text: a text being edited (empty,
        // a lone sign, out of range) would send a half-converted number.
        NumLinhasCartao = static_cast<std::uint8_t>(
            std::clamp(SpeStrobe->value(), 1, ConstantesCartao::MaxLinhas));
    }

    const QString falha = EnvioLeitora::Enviar({PrimeiraVez, InicializaFalhou, PortaAtual}, porta,
                                               NumLinhasCartao, sentido);
    if (falha.isEmpty()) {
        BitBtn3->setEnabled(true);
        BitBtn3->setFocus();
        MostrarStatus(QStringLiteral("     Status : Aguardando o Início da Leitura !"));
    } else {
        MostrarFalha(falha); // reading stays off
    }
    BitBtn1->setEnabled(true);
    BitBtn5->setEnabled(true);
}
