// The Leitura window with Probel's scripted driver: a session of 200 cards
// read, listed and counted; the refusals and failures of the reading loop;
// a session continued; the review by the keyboard; the grading equal to
// lercartoes corrigir on the same corrected answers.
#include "LeituraForm.h"
#include "ArquivosDeTeste.h"
#include "Prova.h"

#include "GeometriaCartao.h"
#include "JanelaAjuda.h"

#include "common/tests/apoio/DialogosRoteirizados.h"
#include "planilha/tests/apoio/LeitorXlsx.h"
#include "tester/tests/apoio/DubleVexa800.h"

#include <QApplication>
#include <QDateTime>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <functional>
#ifndef Q_OS_WIN
#include <sys/resource.h>
#endif

#include <memory>

using DubleVexa800::Cartao;
using DubleVexa800::Encerrar;
using Prova::Cartao;
using Prova::escrever;
using Prova::ler;

namespace {
QString status(const char* texto) {
    return QStringLiteral("     Status : ") + QString::fromUtf8(texto);
}

struct Execucao {
    int codigo = -1;
    QByteArray saida, erros;
};
Execucao lercartoes(const QStringList& args) {
    QProcess p;
    p.start(QStringLiteral(LERCARTOES_EXE), args);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

// A page of a PDF as text (-1: the number of pages), by poppler's tools;
// a null string when they are missing.
QString textoDoPdf(const QString& arquivo, int pagina) {
    const bool contar = pagina < 0;
    const QString programa = contar ? QStringLiteral("pdfinfo") : QStringLiteral("pdftotext");
    if (QStandardPaths::findExecutable(programa).isEmpty())
        return {};
    QProcess p;
    p.start(programa, contar
                          ? QStringList{arquivo}
                          : QStringList{QStringLiteral("-f"), QString::number(pagina),
                                        QStringLiteral("-l"), QString::number(pagina),
                                        QStringLiteral("-layout"), arquivo, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString saida = QString::fromUtf8(p.readAllStandardOutput());
    if (!contar)
        return saida;
    static const QRegularExpression paginas(QStringLiteral("^Pages:\\s+(\\d+)$"),
                                            QRegularExpression::MultilineOption);
    return paginas.match(saida).captured(1);
}

// A report of a reviewed session: corrigir's pages, then each correction and
// card set aside of the review on pages of their own.
void relatorioComCorrecoes(const QString& nosso, const QString& deles, const Revisao& revisao) {
    const QString n = textoDoPdf(nosso, -1), d = textoDoPdf(deles, -1);
    if (n.isNull())
        QSKIP("poppler-utils não instalado");
    QCOMPARE(n.toInt(), d.toInt() + 2); // a page of corrections, one of cards set aside
    for (int k = 1; k <= d.toInt(); ++k)
        QCOMPARE(textoDoPdf(nosso, k), textoDoPdf(deles, k));
    const QString correcoes = textoDoPdf(nosso, d.toInt() + 1);
    const QString descartes = textoDoPdf(nosso, d.toInt() + 2);
    QVERIFY(correcoes.contains(QStringLiteral("Correções: página 1 de 2")));
    QVERIFY(descartes.contains(QStringLiteral("Correções: página 2 de 2")));
    const std::vector<Correcao>& feitas = revisao.Correcoes();
    QCOMPARE(feitas.size(), std::size_t{2});
    const auto quando = [](const Correcao& c) {
        return QDateTime::fromString(QString::fromStdString(c.quando), Qt::ISODate)
            .toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    };
    // Card 5, its registration read, Questões:2 read with error and set to C.
    const std::vector<std::string>& valores = revisao.Valores(4);
    const QString inscricao = QString::fromStdString(valores.at(0));
    QVERIFY(!inscricao.isEmpty());
    const QRegularExpression corrigida(QStringLiteral("\\b5\\s+%1\\s+Questões:2\\s+\\?\\s+C\\s+%2")
                                           .arg(inscricao, quando(feitas[0])));
    QVERIFY2(correcoes.contains(corrigida), qPrintable(correcoes));
    const QRegularExpression descartado(
        QStringLiteral("\\b7\\s+%1\\s+rasurado\\s+%2")
            .arg(QString::fromStdString(revisao.Valores(6).at(0)), quando(feitas[1])));
    QVERIFY2(descartes.contains(descartado), qPrintable(descartes));
}

// A student's card: registration, version and 40 answers, some of them
// varying with the card's place so that the grades differ.
Prova::Cartao aluno(int k) {
    Prova::Cartao c;
    c.Inscricao(QStringLiteral("%1").arg(12300 + k, 7, 10, QLatin1Char('0')).toStdString())
        .Versao(1 + k % 2);
    for (int q = 1; q <= 40; ++q)
        c.Resposta(q, std::string(1, static_cast<char>('A' + (q * 7 + k * (q % 3)) % 5)));
    return c;
}

// A fresh window on screen, a fresh driver script, scripted boxes.
struct Janela {
    DialogosRoteirizados dialogos;
    std::unique_ptr<TLeituraForm> form;
    QStringList abertos; // what the grading opened
    std::function<void()> restaurar;

    Janela() {
        DubleVexa800::Reiniciar();
        form = std::make_unique<TLeituraForm>();
        form->AbrirResultado = [this](const QString& c) { abertos << c; };
        form->resize(1120, 720);
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("window not active");
    }
    TLeituraForm* operator->() { return form.get(); }
    QStringList& chamadas() { return DubleVexa800::Atual().chamadas; }
    void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), k, m);
    }
    void abrir(const QString& sessao, bool continuar = false) {
        dialogos.arquivosAbrir << Prova::Layout();
        (continuar ? dialogos.arquivosAbrir : dialogos.arquivosSalvar) << sessao;
        QTest::mouseClick(continuar ? form->BitContinuar : form->BitNova, Qt::LeftButton);
    }
    void ler(const std::vector<std::string>& textos) {
        for (const std::string& t : textos)
            DubleVexa800::Atual().leituras << DubleVexa800::Cartao(QByteArray::fromStdString(t));
        DubleVexa800::Atual().leituras << Encerrar();
        QTest::mouseClick(form->BitEnviar, Qt::LeftButton);
        QTest::mouseClick(form->BitIniciar, Qt::LeftButton);
    }
    QStringList linha(int k) const {
        QStringList l;
        for (int c = 0; c < 4; ++c)
            l << form->LstCartoes->topLevelItem(k)->text(c);
        return l;
    }
};
} // namespace

class TstLeituraJanela : public QObject {
    Q_OBJECT
    QTemporaryDir pasta_;
    QString caminho(const char* nome) const { return pasta_.filePath(QString::fromUtf8(nome)); }

private slots:
    void cleanup() {
        for (const QString& f : QDir(pasta_.path()).entryList(QDir::Files | QDir::Hidden))
            QFile::remove(pasta_.filePath(f));
    }

    // 200 cards: read errors, a repeated registration, a missing version.
    void sessaoDe200Cartoes() {
        std::vector<std::string> textos;
        for (int k = 0; k < 200; ++k) {
            Prova::Cartao c = aluno(k);
            if (k % 25 == 4)
                c.Erro(9 + k % 20, 2 + k % 5); // one option of a question read with error
            if (k == 150)
                c = aluno(60); // registration 0012360 again
            textos.push_back(c.Texto());
        }
        textos[99].replace(12 * 7, 12, std::string(12, '0')); // card 100: no version
        Janela j;
        j.abrir(caminho("turma.csv"));
        QCOMPARE(j->EdtSessao->text(), caminho("turma.csv"));
        j.ler(textos);
        QCOMPARE(j.chamadas().mid(0, 3),
                 (QStringList{"Inicializa 1", "Testa_Comunicacao", "Envia_Configuracao 28 B"}));
        QCOMPARE(j.chamadas().count(QStringLiteral("Le_Cartao")), 201);
        QCOMPARE(j->LblStatus->text(),
                 status("Leitura encerrada pela leitora ! 200 cartões lidos"));
        QCOMPARE(j->EdtLidos->text(), QStringLiteral("200"));
        QCOMPARE(j->EdtComErro->text(), QStringLiteral("8"));
        QCOMPARE(j->EdtRevisar->text(), QStringLiteral("11")); // 8 errors, 2 repeated, 1 version
        QCOMPARE(j->LstCartoes->topLevelItemCount(), 200);
        QCOMPARE(j.linha(0), (QStringList{"1", "0012300", "1", "ok"}));
        QCOMPARE(j.linha(4), (QStringList{"5", "0012304", "1", "erro de leitura em Questões:5"}));
        QCOMPARE(j.linha(60),
                 (QStringList{"61", "0012360", "1", "inscrição repetida (Inscrição)"}));
        QCOMPARE(j.linha(150),
                 (QStringList{"151", "0012360", "1", "inscrição repetida (Inscrição)"}));
        QCOMPARE(j.linha(99), (QStringList{"100", "0012399", "", "versão ausente (Versão:1)"}));
        QCOMPARE(j->LstCartoes->topLevelItem(4)->foreground(3).color(), QColor(Qt::red));
        // The session's file is what lercartoes decodificar makes of the same cards.
        QByteArray deck;
        for (const std::string& t : textos)
            deck += QByteArray::fromStdString(t) + '\n';
        escrever(caminho("deck.txt"), deck);
        QCOMPARE(ler(caminho("turma.csv")), lercartoes({"decodificar", Prova::Layout(),
                                                        caminho("deck.txt"), "--separador", ";"})
                                                .saida);
        // The last card is drawn.
        QCOMPARE(j->LblCartao->text(), QStringLiteral("Cartão 200"));
        QCOMPARE(
            j->ImgCartao->Imagem().pixelColor(GeometriaCartao::RetanguloCelula(1, 3).esquerda + 3,
                                              GeometriaCartao::RetanguloCelula(1, 3).topo + 3),
            QColor(Qt::blue)); // registration digit 0 of line 1
    }

    // While Le_Cartao waits: a close is refused without waiting for its box,
    // a second start is refused, Parar ends the reading.
    void recusasDuranteALeitura() {
        Janela j;
        j.abrir(caminho("turma.csv"));
        auto& l = DubleVexa800::Atual().leituras;
        l << DubleVexa800::Cartao(QByteArray::fromStdString(aluno(1).Texto()));
        l << DubleVexa800::Cartao(QByteArray::fromStdString(aluno(2).Texto()), [&j] {
            j->close();
            QVERIFY(j->isVisible());
            j->BitIniciar->click(); // disabled: nothing happens
            j->BitIniciarClick();   // and the handler itself refuses
            QTest::mouseClick(j->BitParar, Qt::LeftButton);
        });
        QTest::mouseClick(j->BitEnviar, Qt::LeftButton);
        QTest::mouseClick(j->BitIniciar, Qt::LeftButton);
        QCOMPARE(j.dialogos.Tipos(), (QStringList{"abrir", "salvar", "aviso"}));
        QCOMPARE(j.dialogos.caixas.last().texto,
                 QStringLiteral("É necessário parar a leitura antes de sair do programa !"));
        QCOMPARE(DubleVexa800::Atual().maiorAninhamento, 1);
        QCOMPARE(j.chamadas().count(QStringLiteral("Cancela_Leitura")), 1);
        QCOMPARE(j->LblStatus->text(), status("Aguardando Leitura ou Mudança na Configuração !"));
        QCOMPARE(j->EdtLidos->text(), QStringLiteral("1"));
        QVERIFY(j->BitIniciar->isEnabled());
        QVERIFY(!j->BitParar->isEnabled());
        // Closed now, the port is closed once.
        QVERIFY(j->close());
        QCOMPARE(j.chamadas().count(QStringLiteral("Finaliza")), 1);
    }

    // A card whose data did not arrive was not read: no row, and the status
    // asks for it again; the reading goes on.
    void cartaoSemDados() {
        Janela j;
        j.abrir(caminho("turma.csv"));
        auto& l = DubleVexa800::Atual().leituras;
        l << DubleVexa800::Cartao(QByteArray::fromStdString(aluno(1).Texto()));
        DubleVexa800::Leitura perdido =
            DubleVexa800::Cartao(QByteArray::fromStdString(aluno(2).Texto()));
        perdido.recebe = false;
        l << perdido << DubleVexa800::Cartao(QByteArray::fromStdString(aluno(3).Texto()))
          << Encerrar();
        QTest::mouseClick(j->BitEnviar, Qt::LeftButton);
        QTest::mouseClick(j->BitIniciar, Qt::LeftButton);
        QCOMPARE(j->EdtLidos->text(), QStringLiteral("2"));
        QCOMPARE(j->LblStatus->text(),
                 status("Leitura encerrada pela leitora ! 2 cartões lidos, 1 sem dados"));
        const QList<QByteArray> linhas = ler(caminho("turma.csv")).split('\n');
        QVERIFY(linhas.value(2).startsWith("2;0;0012303;"));
    }

    // A row that cannot be written stops the reading: no card is read that
    // could not be kept. (The file size limit makes the disk "full".)
    void falhaDeGravacaoParaALeitura() {
#ifdef Q_OS_WIN
        QSKIP("the full disk is a file size limit of the process, which Windows does not have");
#else
        Janela j;
        j.abrir(caminho("turma.csv"));
        auto& l = DubleVexa800::Atual().leituras;
        for (int k = 0; k < 5; ++k)
            l << DubleVexa800::Cartao(QByteArray::fromStdString(aluno(k).Texto()));
        l << DubleVexa800::Cartao(QByteArray::fromStdString(aluno(5).Texto()), [&j] {
            // From this card on, nothing more fits in the session.
            rlimit limite{};
            getrlimit(RLIMIT_FSIZE, &limite);
            const rlimit antes = limite;
            limite.rlim_cur = static_cast<rlim_t>(QFileInfo(j->Sessao()->Caminho()).size());
            setrlimit(RLIMIT_FSIZE, &limite);
            j.restaurar = [antes] { setrlimit(RLIMIT_FSIZE, &antes); };
        });
        l << Encerrar();
        signal(SIGXFSZ, SIG_IGN);
        QTest::mouseClick(j->BitEnviar, Qt::LeftButton);
        QTest::mouseClick(j->BitIniciar, Qt::LeftButton);
        if (j.restaurar)
            j.restaurar();
        QCOMPARE(j->EdtLidos->text(), QStringLiteral("5"));
        QVERIFY2(
            j->LblStatus->text().contains(QStringLiteral("não foi possível gravar o cartão 6")),
            qPrintable(j->LblStatus->text()));
        QVERIFY(j->LblStatus->text().endsWith(QStringLiteral("A leitura parou")));
        QCOMPARE(j.chamadas().count(QStringLiteral("Cancela_Leitura")), 1);
        QCOMPARE(j.chamadas().count(QStringLiteral("Le_Cartao")), 6);
        QVERIFY(j->BitIniciar->isEnabled());
        QCOMPARE(ler(caminho("turma.csv")).count('\n'), 6); // the header and five cards
#endif
    }

    void ajudaPelaTecla() {
        Janela j;
        j.tecla(Qt::Key_F1);
        JanelaAjuda* ajuda = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<JanelaAjuda*>(w); a && a->isVisible())
                ajuda = a;
        QVERIFY(ajuda);
        QVERIFY(ajuda->Arquivo().endsWith(QStringLiteral("Leitura.hlp")));
        QVERIFY(ajuda->Texto().contains(QStringLiteral("Continuar leitura")));
        ajuda->close();
    }

    void falhasDoEnvio_data() {
        QTest::addColumn<QString>("falha");
        QTest::addColumn<QString>("status");
        QTest::newRow("porta") << "inicializa"
                               << "Porta COM 3 não abriu ! Verifique a porta e o cabo";
        QTest::newRow("resposta") << "resposta"
                                  << "Leitora não responde ! Verifique se está ligada e o cabo";
        QTest::newRow("configuração")
            << "envia"
            << "Configuração recusada ! Verifique a leitora e envie de novo";
    }
    void falhasDoEnvio() {
        QFETCH(QString, falha);
        QFETCH(QString, status);
        Janela j;
        j.abrir(caminho("turma.csv"));
        auto& r = DubleVexa800::Atual();
        if (falha == "inicializa")
            r.inicializa << false;
        if (falha == "resposta")
            r.respostas << 0;
        if (falha == "envia")
            r.envia << false;
        j->CBSerial->setCurrentIndex(2);
        QTest::mouseClick(j->BitEnviar, Qt::LeftButton);
        QCOMPARE(j->LblStatus->text(), QStringLiteral("     Status : ") + status);
        QVERIFY(!j->BitIniciar->isEnabled());
        QVERIFY(j->BitEnviar->isEnabled());
    }

    // A session read earlier is continued: the next number follows its last row.
    void continuarLeitura() {
        {
            Janela j;
            j.abrir(caminho("turma.csv"));
            j.ler({aluno(1).Texto(), aluno(2).Texto(), aluno(3).Texto()});
        }
        Janela j;
        // Another session first: its rows give way to the continued one's.
        j.abrir(caminho("outra.csv"));
        j.ler({aluno(7).Texto(), aluno(8).Texto()});
        QCOMPARE(j.linha(0).at(1), QStringLiteral("0012307"));
        j.abrir(caminho("turma.csv"), true);
        QCOMPARE(j->LblStatus->text(), status("Sessão continuada: o próximo cartão é o 4 !"));
        QCOMPARE(j.linha(0), (QStringList{"1", "0012301", "2", "ok"}));
        QCOMPARE(j->LstCartoes->topLevelItemCount(), 3);
        j.ler({aluno(4).Texto(), aluno(5).Texto()});
        QCOMPARE(j->EdtLidos->text(), QStringLiteral("5"));
        const QList<QByteArray> linhas = ler(caminho("turma.csv")).split('\n');
        QVERIFY(linhas.value(4).startsWith("4;0;0012304;"));
        QVERIFY(linhas.value(5).startsWith("5;0;0012305;"));
        // The card read before is drawn again from its kept text.
        j->LstCartoes->setCurrentItem(j->LstCartoes->topLevelItem(0));
        QCOMPARE(j->LblCartao->text(), QStringLiteral("Cartão 1"));
    }

    void layoutRecusado() {
        escrever(caminho("ruim.cfg"), "1\r\nB\r\n28\r\n11\r\n");
        Janela j;
        j.dialogos.arquivosAbrir << caminho("ruim.cfg");
        QTest::mouseClick(j->BitNova, Qt::LeftButton);
        QCOMPARE(j.dialogos.Tipos(), (QStringList{"abrir", "erro"}));
        const Execucao v = lercartoes({"verificar", caminho("ruim.cfg")});
        QCOMPARE(j.dialogos.caixas[1].texto + '\n',
                 QString::fromUtf8(v.saida).replace(caminho("ruim.cfg"), "ruim.cfg"));
        QCOMPARE(j->Sessao(), nullptr);
    }

    // The review by the keyboard alone: Enter goes to the flagged card, the
    // right value typed and Enter corrects, Ctrl+Z undoes, Ctrl+S saves; a
    // close with corrections unsaved asks.
    void revisaoPeloTeclado() {
        Janela j;
        j.abrir(caminho("turma.csv"));
        j.ler({aluno(1).Texto(), aluno(2).Resposta(3, "B", 'X').Texto(), aluno(3).Texto()});
        const QByteArray lido = ler(caminho("turma.csv"));
        j->LstCartoes->setFocus();
        j->LstCartoes->setCurrentItem(j->LstCartoes->topLevelItem(0));
        j.tecla(Qt::Key_Return);
        QCOMPARE(j->CartaoMostrado(), 1);
        QCOMPARE(j->CobItem->currentText(),
                 QStringLiteral("Questões:3 — erro de leitura em Questões:3"));
        QCOMPARE(j->EdtValor->text(), QStringLiteral("?"));
        QVERIFY(j->EdtValor->hasFocus());
        // The cells of the question are outlined in the gap around them.
        const auto contorno = [&](int c) {
            const GeometriaCartao::Retangulo r = GeometriaCartao::RetanguloCelula(11, c);
            return j->ImgCartao->Imagem().pixelColor(r.esquerda - 1, r.topo + 2);
        };
        QCOMPARE(contorno(2), QColor(0x00, 0x80, 0x00));
        QCOMPARE(contorno(6), QColor(0x00, 0x80, 0x00));
        QVERIFY(contorno(8) != QColor(0x00, 0x80, 0x00));

        QTest::keyClicks(j->EdtValor, QStringLiteral("F"));
        j.tecla(Qt::Key_Return);

        QVERIFY(j->LblStatus->text().contains(QStringLiteral("não cabe em Questões:3")));
        QVERIFY(j->RevisaoAtual()->Correcoes().empty());
        j->EdtValor->selectAll();
        QTest::keyClicks(j->EdtValor, QStringLiteral("B"));
        j.tecla(Qt::Key_Return);
        QCOMPARE(j->RevisaoAtual()->Correcoes().size(), std::size_t{1});
        QCOMPARE(j.linha(1).at(3), QStringLiteral("ok"));
        QCOMPARE(j->EdtRevisar->text(), QStringLiteral("0"));
        j.tecla(Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(j->RevisaoAtual()->Correcoes().empty());
        QCOMPARE(j->EdtRevisar->text(), QStringLiteral("1"));
        j->EdtValor->selectAll();
        QTest::keyClicks(j->EdtValor, QStringLiteral("D"));
        j.tecla(Qt::Key_Return);

        // Unsaved: an escaped question keeps the window, its corrections with it.
        j.dialogos.respostas << Dialogos::Resposta::Cancela;
        QVERIFY(!j->close());
        QCOMPARE(j.dialogos.caixas.last().texto,
                 QStringLiteral("As correções não foram salvas. Salvar antes de sair ?"));
        j.tecla(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(!j->RevisaoAtual()->Alterada());
        const QList<QByteArray> correcoes = ler(caminho("turma.correcoes.csv")).split('\n');
        QCOMPARE(correcoes.size(), 3);
        QVERIFY(correcoes[1].startsWith("2;Questões:3;?;D;"));
        QCOMPARE(ler(caminho("turma.csv")), lido); // the read rows stay as read
        const int caixas = j.dialogos.caixas.size();
        QVERIFY(j->close());
        QCOMPARE(j.dialogos.caixas.size(), caixas); // saved: nothing asked
    }

    // The grading of the corrected answers gives corrigir's files: the
    // workbook, and the report but for the pages listing the corrections and
    // the cards set aside that follow corrigir's pages when there are any.
    // A class list saved in Latin-1 (a spreadsheet's plain CSV) gives the
    // window the same files as the UTF-8 one gives corrigir: its accented
    // names are turned into UTF-8, never written into the workbook as read.
    void notasIguaisAsDoCorrigir_data() {
        QTest::addColumn<bool>("revisada");
        QTest::addColumn<bool>("turmaLatin1");
        QTest::newRow("sem correções") << false << false;
        QTest::newRow("com correções") << true << false;
        QTest::newRow("turma em Latin-1") << false << true;
    }
    void notasIguaisAsDoCorrigir() {
        QFETCH(bool, revisada);
        QFETCH(bool, turmaLatin1);
        QString turma = QStringLiteral(LEITURA_EXEMPLO "/turma.csv");
        if (turmaLatin1) {
            const QByteArray utf8 = ler(turma);
            const QByteArray latin1 = QString::fromUtf8(utf8).toLatin1();
            QVERIFY(latin1 != utf8); // the example's names have accents
            turma = caminho("turma-latin1.csv");
            escrever(turma, latin1);
        }
        escrever(caminho("gabarito.txt"), ler(QStringLiteral(LEITURA_EXEMPLO "/gabarito.txt")));
        const Execucao chave = lercartoes({"decodificar", Prova::Layout(), caminho("gabarito.txt"),
                                           "--separador", ";", "--saida", caminho("gabarito.csv")});
        QCOMPARE(chave.codigo, 0);
        std::vector<std::string> textos;
        for (const QByteArray& l : ler(QStringLiteral(LEITURA_EXEMPLO "/cartoes.txt")).split('\n'))
            if (!l.trimmed().isEmpty())
                textos.push_back(l.trimmed().toStdString());
        textos[4][12 * 9 + 3] = 'X'; // card 5: question 2 (line 10) read with error
        Janela j;
        j.abrir(caminho("turma.csv"));
        j.ler(textos);
        QCOMPARE(j->EdtLidos->text(), QString::number(textos.size()));
        // Card 5 corrected, card 7 set aside.
        if (revisada) {
            j->LstCartoes->setCurrentItem(j->LstCartoes->topLevelItem(4));
            j->CobItem->setCurrentIndex(j->CobItem->findData(3)); // Questões:2
            j->EdtValor->setText(QStringLiteral("C"));
            QTest::mouseClick(j->BitCorrigir, Qt::LeftButton);
            QCOMPARE(j->RevisaoAtual()->Correcoes().size(), std::size_t{1});
            j->LstCartoes->setCurrentItem(j->LstCartoes->topLevelItem(6));
            j->EdtMotivo->setText(QStringLiteral("rasurado"));
            QTest::mouseClick(j->BitDescartar, Qt::LeftButton);
        }

        j->EdtGabarito->setText(caminho("gabarito.csv"));
        j->EdtTurma->setText(turma);
        j->SpeErrada->setValue(-0.25);
        j->ChkAprovacao->setChecked(true);
        QCOMPARE(j->CobVersao->currentText(), QStringLiteral("Versão:1"));
        j.dialogos.arquivosSalvar << caminho("notas.xlsx") << caminho("relatorio.pdf");
        QTest::mouseClick(j->BitCorrigirNotas, Qt::LeftButton);
        QCOMPARE(j.abertos, (QStringList{caminho("notas.xlsx"), caminho("relatorio.pdf")}));
        QVERIFY(!j->RevisaoAtual()->Alterada()); // saved before grading

        // The corrected answers: the session's rows, card 5's Questões:2 as
        // typed, card 7 left out.
        QList<QByteArray> linhas = ler(caminho("turma.csv")).split('\n');
        QList<QByteArray> campos = linhas[5].split(';');
        QCOMPARE(campos[5], QByteArray("?"));
        if (revisada) {
            campos[5] = "C";
            linhas[5] = campos.join(';');
            linhas.removeAt(7);
        }
        const QByteArray corrigidas =
            QByteArray::fromStdString(j->RevisaoAtual()->RespostasCorrigidas());
        QCOMPARE(corrigidas, linhas.join('\n'));
        QCOMPARE(ler(caminho("turma.corrigidas.csv")), corrigidas); // left beside the session
        // corrigir on the same corrected answers.
        const Execucao e = lercartoes(
            {"corrigir", caminho("turma.corrigidas.csv"), "--gabarito", caminho("gabarito.csv"),
             "--versao", "Versão:1", "--turma", LEITURA_EXEMPLO "/turma.csv", "--errada", "-0.25",
             "--aprovacao", "6", "--saida", caminho("c.xlsx"), "--relatorio", caminho("c.pdf")});
        QCOMPARE(e.codigo, 0);
        const QStringList partes = LeitorXlsx::Partes(caminho("c.xlsx"));
        QVERIFY(partes.contains(QStringLiteral("xl/worksheets/sheet1.xml")));
        QCOMPARE(LeitorXlsx::Partes(caminho("notas.xlsx")), partes);
        for (const QString& parte : partes)
            if (parte != QStringLiteral("docProps/core.xml")) // the time it was made
                QCOMPARE(LeitorXlsx::Parte(caminho("notas.xlsx"), parte),
                         LeitorXlsx::Parte(caminho("c.xlsx"), parte));
        // The report's bytes but its date: the order of its embedded fonts
        // follows Qt's hash seed, which the test fixes (QT_HASH_SEED=0) for
        // both processes; two corrigir runs differ there otherwise too.
        QVERIFY(qEnvironmentVariable("QT_HASH_SEED") == QStringLiteral("0"));
        const QByteArray nosso = ler(caminho("relatorio.pdf")), deles = ler(caminho("c.pdf"));
        static const QRegularExpression data(QStringLiteral("/CreationDate \\(D:[^)]*\\)"));
        QVERIFY(QString::fromLatin1(nosso).contains(data));
        if (!revisada)
            QCOMPARE(QString::fromLatin1(nosso).remove(data),
                     QString::fromLatin1(deles).remove(data));
        else
            relatorioComCorrecoes(caminho("relatorio.pdf"), caminho("c.pdf"), *j->RevisaoAtual());
        // The review list of the grading, as corrigir lists it.
        QStringList revisar;
        // A Windows program ends its lines with CR LF.
        for (const QByteArray& l : QByteArray(e.erros).replace("\r\n", "\n").split('\n'))
            if (l.startsWith("lercartoes: revisar: "))
                revisar << QString::fromUtf8(l.mid(21));
        QVERIFY(!revisar.isEmpty());
        QStringList janela;
        for (int i = 0; i < j->LstRevisaoNotas->count(); ++i)
            janela << j->LstRevisaoNotas->item(i)->text();
        QCOMPARE(janela, revisar);
    }

    // "Ler o gabarito": the key cards read now into a session of their own,
    // reviewed the same way (only read errors count there), and graded by
    // as corrected.
    void gabaritoLidoERevisado() {
        std::vector<std::string> chave;
        for (const QByteArray& l : ler(QStringLiteral(LEITURA_EXEMPLO "/gabarito.txt")).split('\n'))
            if (!l.trimmed().isEmpty())
                chave.push_back(l.trimmed().toStdString());
        QCOMPARE(chave.size(), std::size_t{2});
        escrever(caminho("chave.txt"), ler(QStringLiteral(LEITURA_EXEMPLO "/gabarito.txt")));
        // Question 1 of version 1 (line 9, options in columns 2 to 6) read with error.
        const std::size_t marca = chave[0].find('1', 12 * 8 + 1);
        QVERIFY(marca < 12 * 8 + 6);
        const QString letra(QChar(static_cast<char16_t>('A' + (marca - (12 * 8 + 1)))));
        chave[0][marca] = 'X';
        std::vector<std::string> alunos;
        for (const QByteArray& l : ler(QStringLiteral(LEITURA_EXEMPLO "/cartoes.txt")).split('\n'))
            if (!l.trimmed().isEmpty() && alunos.size() < 12)
                alunos.push_back(l.trimmed().toStdString());

        Janela j;
        j.abrir(caminho("turma.csv"));
        j.ler(alunos);
        j.dialogos.arquivosSalvar << caminho("gabarito.csv");
        j.tecla(Qt::Key_G, Qt::ControlModifier);
        QCOMPARE(j.dialogos.caixas.last().dialogo.nomeArquivo, caminho("turma-gabarito.csv"));
        QCOMPARE(j->EdtSessao->text(), caminho("gabarito.csv"));
        QCOMPARE(j->EdtGabarito->text(), caminho("gabarito.csv"));
        QCOMPARE(j->LstCartoes->topLevelItemCount(), 0);
        j.ler(chave);
        QCOMPARE(j->EdtLidos->text(), QStringLiteral("2"));
        QCOMPARE(j->EdtRevisar->text(), QStringLiteral("1")); // no registration on a key
        QCOMPARE(j.linha(0).at(3), QStringLiteral("erro de leitura em Questões:1"));
        QCOMPARE(j.linha(1).at(3), QStringLiteral("ok"));
        j->LstCartoes->setFocus();
        j.tecla(Qt::Key_Return);
        QCOMPARE(j->CartaoMostrado(), 0);
        j->EdtValor->selectAll();
        QTest::keyClicks(j->EdtValor, letra);
        j.tecla(Qt::Key_Return);
        QCOMPARE(j->EdtRevisar->text(), QStringLiteral("0"));

        // Back to the students' answers, which are graded by the key as corrected.
        j.tecla(Qt::Key_T, Qt::ControlModifier);
        QCOMPARE(j->EdtSessao->text(), caminho("turma.csv"));
        QCOMPARE(j->LstCartoes->topLevelItemCount(), 12);
        j.dialogos.arquivosSalvar << caminho("notas.xlsx") << caminho("relatorio.pdf");
        QTest::mouseClick(j->BitCorrigirNotas, Qt::LeftButton);
        QCOMPARE(j.abertos.size(), 2);
        QVERIFY(QFileInfo::exists(caminho("gabarito.correcoes.csv")));
        // The corrected key is the key as marked on paper (but for its count
        // of cells read with error, a fact of the reading that corrigir ignores).
        const Execucao original =
            lercartoes({"decodificar", Prova::Layout(), caminho("chave.txt"), "--separador", ";"});
        QByteArray esperado = original.saida;
        QVERIFY(esperado.contains("\r\n1;0;"));
        esperado.replace("\r\n1;0;", "\r\n1;1;");
        QCOMPARE(ler(caminho("gabarito.corrigidas.csv")), esperado);
        escrever(caminho("chave.csv"), original.saida);
        const Execucao e = lercartoes({"corrigir", caminho("turma.corrigidas.csv"), "--gabarito",
                                       caminho("chave.csv"), "--versao", "Versão:1", "--saida",
                                       caminho("c.xlsx")});
        QCOMPARE(e.codigo, 0);
        for (const QString& parte : LeitorXlsx::Partes(caminho("c.xlsx")))
            if (parte != QStringLiteral("docProps/core.xml"))
                QCOMPARE(LeitorXlsx::Parte(caminho("notas.xlsx"), parte),
                         LeitorXlsx::Parte(caminho("c.xlsx"), parte));
        // Closing with nothing unsaved asks nothing.
        const int caixas = j.dialogos.caixas.size();
        QVERIFY(j->close());
        QCOMPARE(j.dialogos.caixas.size(), caixas);
    }

    // On a small screen the page scrolls, and a control reached by Tab is
    // brought into view.
    void telaPequena() {
        Janela j;
        j->resize(640, 400);
        QTRY_VERIFY(j->AreaPagina->verticalScrollBar()->maximum() > 0);
        QVERIFY(j->AreaPagina->horizontalScrollBar()->maximum() > 0);
        j->BitAjuda->setFocus();
        j.tecla(Qt::Key_Tab);
        QVERIFY(j->BitSair->hasFocus());
        QTRY_VERIFY(j->AreaPagina->verticalScrollBar()->value() > 0);
        QVERIFY(j->AreaPagina->viewport()->rect().contains(
            j->BitSair->mapTo(j->AreaPagina->viewport(), QPoint(1, 1))));
    }

    // A status naming a long path (the corrections saved) keeps the page at
    // the window's width: no control is pushed out of sight.
    void statusLongoNaoAlarga() {
        const QString funda = caminho("uma pasta de nome muito longo, como as de um servidor da "
                                      "escola, com o ano, a turma e o nome do professor");
        QVERIFY(QDir().mkpath(funda));
        Janela j;
        j.abrir(funda + QStringLiteral("/turma.csv"));
        j.ler({aluno(1).Resposta(3, "B", 'X').Texto()});
        j->LstCartoes->setFocus();
        j.tecla(Qt::Key_Return);
        j->EdtValor->selectAll();
        QTest::keyClicks(j->EdtValor, QStringLiteral("B"));
        j.tecla(Qt::Key_Return);
        j.tecla(Qt::Key_S, Qt::ControlModifier);
        QVERIFY(j->LblStatus->text().contains(funda));
        QCoreApplication::processEvents(); // the page lays itself out
        QCOMPARE(j->AreaPagina->horizontalScrollBar()->maximum(), 0);
        QVERIFY(j->AreaPagina->viewport()->rect().contains(
            j->BitCorrigirNotas->mapTo(j->AreaPagina->viewport(), QPoint(1, 1))));
        QDir(funda).removeRecursively();
    }

    // A screenshot for the documentation, when asked for.
    void captura() {
        const QString destino = qEnvironmentVariable("LEITURA_CAPTURA");
        if (destino.isEmpty())
            QSKIP("LEITURA_CAPTURA names no file");
        Janela j;
        j.abrir(caminho("turma.csv"));
        std::vector<std::string> textos;
        for (int k = 0; k < 12; ++k)
            textos.push_back(k == 5 ? aluno(k).Erro(12, 4).Texto() : aluno(k).Texto());
        j.ler(textos);
        j->LstCartoes->setFocus();
        j.tecla(Qt::Key_Return);
        QVERIFY(j.form->grab().save(destino));
    }
};

QTEST_MAIN(TstLeituraJanela)
#include "tst_leitura_janela.moc"
