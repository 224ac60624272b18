// Grading the corrected answers: the key and the class list chosen, the
// options corrigir has, the workbook and the report written by the same
// calls as corrigir, then opened; the grading's review list in the window.
#include "LeituraForm.h"

#include "Dialogos.h"
#include "NotasSessao.h"

#include <QFileInfo>

// Takes the operator's choice of key, class list and options, and turns the corrected answers into
// a workbook and a report. The two file buttons only put a path in a field, which
// BitCorrigirNotasClick reads when it runs. That handler first brings the files on the disk up to
// date, then asks for the two output names, and only then calls CorrigirSessao. The results go to
// the review list and the status before both files are opened.
void TLeituraForm::BitGabaritoClick() {
    DialogoArquivo d;
    d.titulo = QStringLiteral("Gabarito");
    d.filtro = QStringLiteral("Gabarito (*.csv)");
    if (const QString c = Dialogos::Atual().AbrirArquivo(this, d); !c.isEmpty())
        EdtGabarito->setText(c);
}

void TLeituraForm::BitTurmaClick() {
    DialogoArquivo d;
    d.titulo = QStringLiteral("Lista da turma");
    d.filtro = QStringLiteral("Lista da turma (*.csv)");
    // A cancelled dialog gives an empty path, and the earlier choice stays in the field.
    if (const QString c = Dialogos::Atual().AbrirArquivo(this, d); !c.isEmpty())
        EdtTurma->setText(c);
}

void TLeituraForm::BitCorrigirNotasClick() {
    if (!sessao_ || lacoDeLeitura_)
        return;
    Dialogos& p = Dialogos::Atual();
    if (EdtGabarito->text().trimmed().isEmpty()) {
        p.Mensagem(this, QStringLiteral("Leitura"), QStringLiteral("Escolha o gabarito."));
        EdtGabarito->setFocus();
        return;
    }
    // The grading takes the corrections on the disk, and the corrected
    // answers it grades are left beside the session (NOME.corrigidas.csv),
    // so that the files written can always be made again. A key read now
    // is graded by as corrected, the same way.
    SessaoLeitura& alunos = *sessaoAlunos();
    // Taken through revisaoAlunos, not revisao_, so the students are graded even while the key is
    // the one on screen.
    Revisao& revisao = *revisaoAlunos();
    std::string gabarito = EdtGabarito->text().trimmed().toStdString();
    std::vector<Revisao*> revisoes{&revisao};
    const SessaoLeitura* lido = sessaoGabarito();
    // The key's session counts only if the field still holds its path; with another file there,
    // that file is used and the key's review is left alone.
    const bool gabaritoLido = lido && EdtGabarito->text().trimmed() == lido->Caminho();
    if (gabaritoLido) {
        revisoes.push_back(revisaoGabarito());
        // This file is written by the loop below, which therefore has to finish before the
        // grading.
        gabarito = SessaoLeitura::ArquivoAoLado(lido->Caminho(), "corrigidas").toStdString();
    }
    for (Revisao* r : revisoes) {
        // Only a changed review is saved, but the corrected answers are written every time, so a
        // session without corrections gets its file too.
        std::string erro = r->Alterada() ? r->Salvar() : std::string();
        if (erro.empty())
            erro = r->GravarRespostasCorrigidas();
        if (!erro.empty()) {
            p.Erro(this, QStringLiteral("Erro!"), QString::fromStdString(erro));
            return;
        }
    }
    estadoDosBotoes();
    const QFileInfo sessao(alunos.Caminho());
    // Only the last suffix is dropped: "prova.a.csv" suggests "prova.a-notas.xlsx", in the
    // session's own folder.
    const QString base = sessao.absolutePath() + '/' + sessao.completeBaseName();
    DialogoArquivo dPlanilha;
    dPlanilha.titulo = QStringLiteral("Planilha de notas");
    dPlanilha.filtro = QStringLiteral("Planilha (*.xlsx)");
    dPlanilha.sufixoPadrao = QStringLiteral("xlsx");
    dPlanilha.nomeArquivo = base + QStringLiteral("-notas.xlsx");
    dPlanilha.perguntarSobrescrever = true;
    const QString planilha = p.SalvarArquivo(this, dPlanilha);
    if (planilha.isEmpty())
        return;
    // The copy carries over the question before overwriting; the title, filter, suffix and name
    // are replaced.
    DialogoArquivo dRelatorio = dPlanilha;
    dRelatorio.titulo = QStringLiteral("Relatório");
    dRelatorio.filtro = QStringLiteral("Relatório (*.pdf)");
    dRelatorio.sufixoPadrao = QStringLiteral("pdf");
    dRelatorio.nomeArquivo = base + QStringLiteral("-relatorio.pdf");
    const QString relatorio = p.SalvarArquivo(this, dRelatorio);
    // Both names are needed before grading, so cancelling either dialog leaves no workbook or
    // report, though the corrected answers are already on the disk.
    if (relatorio.isEmpty())
        return;

    PedidoNotas pedido;
    pedido.gabarito = gabarito;
    // The class list is optional: with the field empty, pedido.turma is not set.
    if (!EdtTurma->text().trimmed().isEmpty())
        pedido.turma = EdtTurma->text().trimmed().toStdString();
    pedido.opcoes.errada = SpeErrada->value();
    pedido.opcoes.branca = SpeBranca->value();
    pedido.opcoes.escala = SpeEscala->value();
    // The spin box keeps its value while disabled, so the tick decides whether a pass mark is
    // used.
    if (ChkAprovacao->isChecked())
        pedido.opcoes.aprovacao = SpeAprovacao->value();
    // The first entry means no version column. The column goes by its name here, while
    // DefinirColunaVersao takes its number.
    if (CobVersao->currentIndex() > 0)
        pedido.opcoes.colunaVersao = CobVersao->currentText().toStdString();
    pedido.planilha = planilha.toStdString();
    pedido.relatorio = relatorio.toStdString();
    pedido.correcoes = RelatoDaRevisao(revisao);
    ResultadoCorrecao resultado;
    if (const std::string erro = CorrigirSessao(revisao.LinhasCorrigidas(), pedido, resultado);
        !erro.empty()) {
        p.Erro(this, QStringLiteral("Erro!"), QString::fromStdString(erro));
        return;
    }
    // Cleared only after a successful grading, so a failed one leaves the previous list in place.
    LstRevisaoNotas->clear();
    for (const ItemRevisao& item : resultado.revisao) {
        // With card 12 and inscrição 345 the line starts "cartão 12 (inscrição 345)"; with no card
        // it starts "inscrição 345". The reason follows in both cases.
        QString linha =
            item.cartao.empty()
                ? QStringLiteral("inscrição %1").arg(QString::fromStdString(item.inscricao))
                : QStringLiteral("cartão %1").arg(QString::fromStdString(item.cartao)) +
                      (item.inscricao.empty() ? QString()
                                              : QStringLiteral(" (inscrição %1)")
                                                    .arg(QString::fromStdString(item.inscricao)));
        LstRevisaoNotas->addItem(linha + QStringLiteral(": ") +
                                 QString::fromStdString(item.motivo));
    }
    const ResumoCorrecao& s = resultado.resumo;
    mostrarStatus(QStringLiteral("     Status : %1 de %2 cartões corrigidos, %3 para revisar !")
                      .arg(s.corrigidos)
                      .arg(s.cartoes)
                      .arg(s.revisar));
    // The end-to-end step "notas" expects exactly two calls, one for each file.
    AbrirResultado(planilha);
    AbrirResultado(relatorio);
}
