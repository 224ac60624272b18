// A new session or one continued: the layout (refused with verificar's
// reasons), the session file, and the reader's settings taken from the layout.
#include "LeituraForm.h"

#include "Dialogos.h"
#include "LayoutCarregado.h"

#include <QFileInfo>

void TLeituraForm::BitNovaClick() {
    abrirSessao(false);
}

void TLeituraForm::BitContinuarClick() {
    abrirSessao(true);
}

// Everything is prepared in local objects and put in place only when layout, session and
// corrections have all been accepted; a cancelled dialog or a refusal returns with the current
// session still open. While a reading runs it returns before asking about unsaved corrections.
void TLeituraForm::abrirSessao(bool continuar) {
    if (lacoDeLeitura_ ||
        !conferirCorrecoes(QStringLiteral("As correções desta sessão não foram salvas. Salvar "
                                          "antes de abrir outra ?")))
        return;
    Dialogos& p = Dialogos::Atual();
    DialogoArquivo dLayout;
    dLayout.titulo = QStringLiteral("Layout dos cartões");
    dLayout.filtro = QStringLiteral("Configuração (*.cfg)");
    dLayout.sufixoPadrao = QStringLiteral("cfg");
    const QString nomeLayout = p.AbrirArquivo(this, dLayout);
    if (nomeLayout.isEmpty())
        return;
    const LayoutCarregado carga = CarregarLayout(nomeLayout);
    const QString nome = QFileInfo(nomeLayout).fileName();
    // Without a layout there is nothing to decode the cards with, and motivo says why. Warnings
    // (avisos) do not stop the opening and are shown at the end.
    if (!carga.layout) {
        p.Erro(this, QStringLiteral("Erro!"),
               nome + QStringLiteral(": recusado: ") + QString::fromStdString(carga.motivo));
        return;
    }
    DialogoArquivo dSessao;
    dSessao.filtro = QStringLiteral("Sessão de leitura (*.csv)");
    dSessao.sufixoPadrao = QStringLiteral("csv");
    dSessao.diretorioInicial = QFileInfo(nomeLayout).absolutePath();
    QString caminho;
    if (continuar) {
        dSessao.titulo = QStringLiteral("Continuar a sessão");
        caminho = p.AbrirArquivo(this, dSessao);
    } else {
        dSessao.titulo = QStringLiteral("Nova sessão");
        caminho = p.SalvarArquivo(this, dSessao);
    }
    if (caminho.isEmpty())
        return;

    auto sessao = std::make_unique<SessaoLeitura>();
    // A new session is created with ';' between fields, while a continued one is opened from its
    // file; in both cases an empty answer means success.
    const std::string recusa = continuar ? sessao->Continuar(caminho, *carga.layout)
                                         : sessao->Nova(caminho, *carga.layout, ';');
    if (!recusa.empty()) {
        p.Erro(this, QStringLiteral("Erro!"), QString::fromStdString(recusa));
        return;
    }
    // The review keeps a reference to the session, so the session must outlive it. Moving the
    // unique_ptr further down does not move the session itself, and the reference stays valid.
    auto revisao = std::make_unique<Revisao>(*sessao);
    if (const std::string erro = revisao->Carregar(); !erro.empty()) {
        p.Erro(this, QStringLiteral("Erro!"), QString::fromStdString(erro));
        return;
    }
    sessao_ = std::move(sessao);
    revisao_ = std::move(revisao);
    // A key read for the session before goes with it.
    outraSessao_.reset();
    outraRevisao_.reset();
    // The session just opened is the students', and the alternate button takes its text from this
    // flag in mostrarSessao, so it is set before that call.
    gabaritoAtivo_ = false;
    enviado_ = false;
    EdtLayout->setText(nomeLayout);
    // PortaSerial counts from 1 and the box from 0: port 3 chooses index 2, and a value outside 1
    // to 9 leaves the box as it was. Any FormaLeitura other than 'U' chooses bidirectional.
    const LayoutArquivo& l = sessao_->Layout();
    // The layout's reader settings, which the operator may change before reading.
    if (l.PortaSerial >= 1 && l.PortaSerial <= 9)
        CBSerial->setCurrentIndex(l.PortaSerial - 1);
    (l.FormaLeitura == 'U' ? RbUnidirecional : RbBidirecional)->setChecked(true);
    // Entry 0 means no version, and the header's first two columns, card number and error count,
    // are left out. ColunaVersao 3 is header column 5 and entry 4; when it is -1, adding 1 gives
    // entry 0.
    CobVersao->clear();
    CobVersao->addItem(QStringLiteral("(sem versão)"));
    const std::vector<std::string>& cabecalho = sessao_->Cabecalho();
    for (std::size_t i = 2; i < cabecalho.size(); ++i)
        CobVersao->addItem(QString::fromStdString(cabecalho[i]));
    CobVersao->setCurrentIndex(static_cast<int>(revisao_->ColunaVersao() + 1));
    mostrarSessao();
    mostrarStatus(continuar
                      ? QStringLiteral("     Status : Sessão continuada: o próximo cartão é o %1 !")
                            .arg(sessao_->ProximoNumero())
                      : QStringLiteral("     Status : Sessão nova: envie a configuração !"));
    if (!carga.avisos.empty()) {
        QString texto;
        for (const std::string& a : carga.avisos)
            texto += nome + QStringLiteral(": aviso: ") + QString::fromStdString(a) + '\n';
        p.Mensagem(this, QStringLiteral("Leitura"), texto.trimmed());
    }
    estadoDosBotoes();
}

void TLeituraForm::mostrarSessao() {
    // Must come before atualizarLista, which would otherwise redraw, from the new session, the
    // index shown in the old one. Emptying the list below also makes atualizarLista write a row
    // for every card.
    mostrado_ = -1;
    EdtSessao->setText(sessao_->Caminho());
    BitAlternar->setText(gabaritoAtivo_ ? QStringLiteral("Revisar as respostas")
                                        : QStringLiteral("Revisar o gabarito"));
    TabValores->setRowCount(0);
    CobItem->clear();
    {
        const QSignalBlocker bloqueio(LstCartoes);
        LstCartoes->clear(); // rows of the session shown before
    }
    ImgCartao->Superficie().fill(Qt::white);
    ImgCartao->update();
    LblCartao->clear();
    atualizarLista();
}

// Session and review are swapped together because each review refers to its own session. Nothing
// is asked about unsaved corrections: both reviews stay in memory, and swapping back finds them as
// they were.
void TLeituraForm::alternar() {
    std::swap(sessao_, outraSessao_);
    std::swap(revisao_, outraRevisao_);
    gabaritoAtivo_ = !gabaritoAtivo_;
    mostrarSessao();
}

void TLeituraForm::BitAlternarClick() {
    if (!outraSessao_ || lacoDeLeitura_)
        return;
    alternar();
    mostrarStatus(gabaritoAtivo_ ? QStringLiteral("     Status : Revisando o gabarito !")
                                 : QStringLiteral("     Status : Revisando as respostas !"));
}

// The key cards read now, one per version, into a session of their own
// beside the students' (the same layout, the same reading, the same review):
// the reading numbers them 1, 2, ..., the versions' names.
void TLeituraForm::BitLerGabaritoClick() {
    // Only one key session can stand beside the students', and none can be started during a
    // reading.
    if (!sessao_ || lacoDeLeitura_ || outraSessao_)
        return;
    Dialogos& p = Dialogos::Atual();
    const QFileInfo alunos(sessao_->Caminho());
    DialogoArquivo d;
    d.titulo = QStringLiteral("Gabarito lido");
    d.filtro = QStringLiteral("Gabarito (*.csv)");
    d.sufixoPadrao = QStringLiteral("csv");
    // A session turma.csv proposes turma-gabarito.csv in the same folder.
    d.nomeArquivo =
        alunos.absolutePath() + '/' + alunos.completeBaseName() + QStringLiteral("-gabarito.csv");
    const QString caminho = p.SalvarArquivo(this, d);
    if (caminho.isEmpty())
        return;
    auto sessao = std::make_unique<SessaoLeitura>();
    // Taking the layout and the separator from the students' session gives the key the same
    // columns, which the grading needs to compare them.
    if (const std::string recusa = sessao->Nova(caminho, sessao_->Layout(), sessao_->Separador());
        !recusa.empty()) {
        p.Erro(this, QStringLiteral("Erro!"), QString::fromStdString(recusa));
        return;
    }
    auto revisao = std::make_unique<Revisao>(*sessao);
    // Set before the review is first asked for reasons: on a key card only a read error is a
    // reason, not a blank, a repeated registration or several marks.
    revisao->DefinirGabarito(true);
    // The key enters as the other session and alternar then brings it forward, leaving the
    // students' session in the other place.
    outraSessao_ = std::move(sessao);
    outraRevisao_ = std::move(revisao);
    alternar();
    EdtGabarito->setText(caminho);
    mostrarStatus(
        QStringLiteral("     Status : Gabarito: passe um cartão por versão e inicie a leitura !"));
}
