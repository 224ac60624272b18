#pragma once

// Leitura: the window of a reading session. The operator opens a session
// (a layout and the answers file), reads cards through the driver library as
// Probel does (each card's row on the disk before the next card is read),
// reviews the flagged cards against the paper, and grades the corrected
// answers into the workbook and the report `lercartoes corrigir` writes.
//
// By concern: LeituraForm_Janela.cpp (start-up, keys, help, closing),
// LeituraForm_Sessao.cpp (new and continued sessions), LeituraForm_Leitura.cpp
// (sending the configuration and the reading loop), LeituraForm_Revisao.cpp
// (the list, the card, the corrections), LeituraForm_Notas.cpp (grading).

#include "Revisao.h"
#include "SessaoLeitura.h"

#include "ui_LeituraForm.h"

#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class TLeituraForm : public QWidget, public Ui::TLeituraForm {
    Q_OBJECT
public:
    explicit TLeituraForm(QWidget* pai = nullptr);
    ~TLeituraForm() override;

    // Opens a file the grading wrote with the desktop's program for it;
    // tests put their own here.
    std::function<void(const QString&)> AbrirResultado;

    const SessaoLeitura* Sessao() const { return sessao_.get(); }
    const Revisao* RevisaoAtual() const { return revisao_.get(); }
    bool LeituraEmAndamento() const { return lacoDeLeitura_; }
    // The session's card shown in the review panel; -1 for none.
    int CartaoMostrado() const { return mostrado_; }

    // Handlers, under the names of their controls.
    void BitNovaClick();
    void BitContinuarClick();
    void BitEnviarClick();
    void BitIniciarClick();
    void BitPararClick();
    void BitCorrigirClick();
    void BitDesfazerClick();
    void BitProximoClick();
    void BitDescartarClick();
    void BitSalvarClick();
    void BitGabaritoClick();
    void BitLerGabaritoClick();
    void BitAlternarClick();
    void BitTurmaClick();
    void BitCorrigirNotasClick();
    void BitAjudaClick();

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void conectarEventos();
    void mostrarStatus(const QString& texto);
    // Unsaved corrections: saved, dropped or kept at the operator's word;
    // false when the command must not go on.
    bool conferirCorrecoes(const QString& pergunta);
    void abrirSessao(bool continuar);
    // The session shown changed: its file, its list, an empty review panel.
    void mostrarSessao();
    // The students' answers and the key read now trade places on screen.
    void alternar();
    SessaoLeitura* sessaoAlunos() const {
        return gabaritoAtivo_ ? outraSessao_.get() : sessao_.get();
    }
    Revisao* revisaoAlunos() const { return gabaritoAtivo_ ? outraRevisao_.get() : revisao_.get(); }
    SessaoLeitura* sessaoGabarito() const {
        return gabaritoAtivo_ ? sessao_.get() : outraSessao_.get();
    }
    Revisao* revisaoGabarito() const {
        return gabaritoAtivo_ ? revisao_.get() : outraRevisao_.get();
    }
    void estadoDosBotoes();
    // The list of cards and the counters, from the session and the review.
    // Only rows that are new or whose reasons were made again are written,
    // unless todas (a correction can change any row's values).
    void atualizarLista(bool todas = true);
    void mostrarCartao(int indice);
    void mostrarCartaoLido(int indice);
    QString situacao(std::size_t indice, const std::vector<Motivo>& motivos) const;

    // The session shown (read into, listed, reviewed), and the other one:
    // the students' answers and the key read as cards ("Ler o gabarito").
    std::unique_ptr<SessaoLeitura> sessao_;
    std::unique_ptr<Revisao> revisao_;
    std::unique_ptr<SessaoLeitura> outraSessao_;
    std::unique_ptr<Revisao> outraRevisao_;
    bool gabaritoAtivo_ = false; // the key is the one shown
    int mostrado_ = -1;

    // The reader, as Probel keeps it.
    bool PrimeiraVez = true;
    bool InicializaFalhou = false;
    std::uint8_t PortaAtual = 0;
    bool enviado_ = false; // the configuration of this session was taken
    bool lacoDeLeitura_ = false;
    bool parado_ = false; // Parar ran during this reading
};
