#pragma once

#include "TextoCartao.h"
#include "ui_TTesteForm.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <span>

class QLabel;
class QPushButton;

// The reader test program's one window: configures the reader through the
// driver library, reads cards in a loop and shows each card with two counters.
// The controls, their places, texts, hints, faces and Tab order are the
// Designer form TTesteForm.ui, whose members (BitBtn1, Edit2, ...) the class
// takes under their names; they lie on its page (Pagina), which scrolls when
// the window is smaller than designed. Split by concern: TesteForm_Janela.cpp
// (making the window, start-up, help, closing),
// TesteForm_Envio.cpp (sending the configuration), TesteForm_Leitura.cpp (the
// reading loop), TesteForm_Cartao.cpp (drawing the card read).
class TTesteForm : public QWidget, public Ui::TTesteForm {
    Q_OBJECT
public:
    explicit TTesteForm(QWidget* pai = nullptr);

    // Of the form's controls: BitBtn1 "&Enviar Configuração" is the default
    // button (Enter), BitBtn4 "&Parar Leitura" the cancel button (Esc); added
    // for the operator's questions after a reading are BitZerar (zeroing the
    // counters), LblCartao (the card on the picture, below it) and
    // BitMostrarErro (the last card counted with error, beside the picture).

    // Program state, zero or false until FormCreate.
    bool PrimeiraVez = false;         // until the end of the first send attempt
    std::uint8_t PortaAtual = 0;      // port given to the latest Inicializa
    bool InicializaFalhou = false;    // the latest Inicializa failed: the next send opens again
    std::uint8_t NumLinhasCartao = 0; // line count sent: 0 = free format
    std::array<char, ConstantesCartao::TamanhoDados> DadosCartao{}; // written by Recebe_Cartao
    bool CartaoComErro = false; // the card drawn has a cell read with error
    std::int32_t CartoesLidos = 0;
    std::int32_t CartoesComErro = 0;

    // Event handlers.
    void FormCreate();
    void RdgFormatoClick(int item);
    void BitBtn1Click();        // send the configuration
    void BitBtn2Click();        // help
    void BitBtn3Click();        // the reading loop
    void BitBtn4Click();        // stop reading
    void BitBtn5Click();        // exit
    void BitZerarClick();       // both counters back to 0, the card numbers restart
    void BitMostrarErroClick(); // the last card counted with error back on the picture
    enum class AcaoFechar { Fechar, Nenhuma };
    void FormClose(AcaoFechar& acao);

    // Draws DadosCartao on ImgCartao and sets CartaoComErro on a cell 'X'.
    void MostraCartao();

    QString TextoStatus() const;
    // True while the reading loop runs (inside BitBtn3Click).
    bool LacoDeLeitura() const { return lacoDeLeitura_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override; // the wheel over the settings
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The last card counted with error: its number (0: none since the
    // counters started) and its text, empty when its data never arrived.
    struct CartaoGuardado {
        std::int32_t numero = 0;
        bool semDados = false;
        std::array<char, ConstantesCartao::TamanhoDados> dados{};
    };

    void prepararControles();
    void conectarEventos();
    void MostrarStatus(const QString& texto);
    // A failure: in the error colour, and numbered when the same one comes
    // again, so that a second failed send does not look like nothing happened.
    void MostrarFalha(const QString& texto);
    void Desabilitar(QPushButton* botao);
    bool LeituraEmAndamento() const;
    // Draws a card text; true when it has a cell read with error.
    bool desenharCartao(std::span<const char> dados);
    void contarCartao(bool recebido);
    void mostrarContadores();
    void mostrarFimDaLeitura(std::int32_t lidos, std::int32_t semDados);

    QLabel* painelStatus_ = nullptr; // the status bar's single panel
    QString ultimaFalha_;            // the failure shown, without its number
    int repeticoesFalha_ = 0;
    bool lacoDeLeitura_ = false;
    CartaoGuardado ultimoComErro_;
};
