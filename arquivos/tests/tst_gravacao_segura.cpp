// The save helper: what reaches the final name, what is refused, and that a
// failed write (the writer giving up, or the disk refusing the bytes) leaves
// nothing at the name and nothing hidden beside it.

#include "GravacaoSegura.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

using Existente = GravacaoSegura::Existente;

namespace {

// Writes to regular files past `limite` bytes fail as on a full disk (EFBIG),
// for as long as the object lives.
class DiscoPequeno {
public:
#ifndef Q_OS_WIN
    explicit DiscoPequeno(rlim_t limite) {
        getrlimit(RLIMIT_FSIZE, &antes_);
        sinal_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit novo = antes_;
        novo.rlim_cur = limite;
        ativo_ = setrlimit(RLIMIT_FSIZE, &novo) == 0;
    }
    ~DiscoPequeno() {
        setrlimit(RLIMIT_FSIZE, &antes_);
        std::signal(SIGXFSZ, sinal_);
    }
    bool Ativo() const {
        return ativo_;
    }

private:
    rlimit antes_ = {};
    void (*sinal_)(int) = nullptr;
    bool ativo_ = false;
#else
    explicit DiscoPequeno(int) {}
    bool Ativo() const {
        return false;
    }
#endif
};

} // namespace

class TstGravacaoSegura : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;

    QString caminho(const QString& nome) const { return dir_.filePath(nome); }
    QStringList arquivos() const {
        return QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }
    static QByteArray ler(const QString& nome) {
        QFile f(nome);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    }
    void escrever(const QString& nome, const QByteArray& bytes) {
        QFile f(caminho(nome));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QCOMPARE(f.write(bytes), bytes.size());
    }

private slots:
    void init() {
        for (const QString& nome : arquivos())
            QFile::remove(caminho(nome));
    }

    // The whole file by bytes, or by a writer: what the name holds afterwards.
    void salvar_data() {
        QTest::addColumn<QByteArray>("antes"); // "" : no file at the name
        QTest::addColumn<Existente>("existente");
        QTest::addColumn<bool>("escritorDesiste");
        QTest::addColumn<QByteArray>("depois");
        QTest::addColumn<QString>("erro");
        QTest::newRow("novo") << QByteArray() << Existente::Recusar << false << QByteArray("novo")
                              << QString();
        QTest::newRow("existente recusado") << QByteArray("velho") << Existente::Recusar << false
                                            << QByteArray("velho") << QStringLiteral("já existe");
        QTest::newRow("existente substituído") << QByteArray("velho") << Existente::Substituir
                                               << false << QByteArray("novo") << QString();
        QTest::newRow("escritor desiste")
            << QByteArray() << Existente::Recusar << true << QByteArray("(ausente)")
            << QStringLiteral("não foi gravado");
        QTest::newRow("escritor desiste, o velho fica")
            << QByteArray("velho") << Existente::Substituir << true << QByteArray("velho")
            << QStringLiteral("não foi gravado");
    }
    void salvar() {
        QFETCH(QByteArray, antes);
        QFETCH(Existente, existente);
        QFETCH(bool, escritorDesiste);
        QFETCH(QByteArray, depois);
        QFETCH(QString, erro);
        if (!antes.isEmpty())
            escrever(QStringLiteral("saida.csv"), antes);
        for (const bool porEscritor : {false, true}) {
            if (!porEscritor && escritorDesiste)
                continue;
            const QString r =
                porEscritor
                    ? GravacaoSegura::Salvar(
                          caminho("saida.csv"),
                          [&](QIODevice& d) { return d.write("novo") == 4 && !escritorDesiste; },
                          existente)
                    : GravacaoSegura::Salvar(caminho("saida.csv"), QByteArray("novo"), existente);
            QVERIFY2(erro.isEmpty() ? r.isEmpty() : r.contains(erro), qPrintable(r));
            if (!erro.isEmpty())
                QVERIFY2(r.contains(caminho("saida.csv")), qPrintable(r));
            QCOMPARE(ler(caminho("saida.csv")), depois);
            QCOMPARE(arquivos(), depois == "(ausente)" ? QStringList()
                                                       : QStringList{QStringLiteral("saida.csv")});
            if (!antes.isEmpty())
                escrever(QStringLiteral("saida.csv"), antes);
            else
                QFile::remove(caminho("saida.csv"));
        }
    }

    void destinoImpossivel_data() {
        QTest::addColumn<QString>("nome");
        QTest::addColumn<QString>("erro");
        QTest::newRow("pasta inexistente")
            << QStringLiteral("falta/saida.csv") << QStringLiteral("a pasta");
        QTest::newRow("uma pasta") << QStringLiteral(".") << QStringLiteral("é uma pasta");
    }
    void destinoImpossivel() {
        QFETCH(QString, nome);
        QFETCH(QString, erro);
        const QString r = GravacaoSegura::Salvar(caminho(nome), QByteArray("x"));
        QVERIFY2(r.contains(erro), qPrintable(r));
        QCOMPARE(arquivos(), QStringList());
    }

    // A disk that takes only part of the bytes: through the helper's own
    // writes, through a writer writing to the device (as QPdfWriter does),
    // and through a library that writes the file by its name.
    void discoCheio_data() {
        QTest::addColumn<int>("via");
        QTest::newRow("Gravar") << 0;
        QTest::newRow("escritor") << 1;
        QTest::newRow("pelo nome") << 2;
    }
    void discoCheio() {
        QFETCH(int, via);
        const QByteArray grande(64 * 1024, 'x');
        QString erro;
        bool feito = false;
        {
            DiscoPequeno disco(4096);
            if (!disco.Ativo())
                QSKIP("no file size limit here");
            GravacaoSegura g(caminho("relatorio.pdf"));
            QVERIFY(g.Abrir());
            if (via == 0) {
                feito = g.Gravar(grande) && g.Concluir();
            } else if (via == 1) {
                g.Dispositivo().write(grande); // its result unchecked, as QPdfWriter does
                feito = g.Concluir();
            } else {
                g.EntregarNome();
                // As a C library writes (libxlsxwriter): its short write seen, the caller gives up.
                std::FILE* porNome =
                    std::fopen(QFile::encodeName(g.Temporario()).constData(), "wb");
                QVERIFY(porNome);
                const bool inteiro = std::fwrite(grande.constData(), 1, 65536, porNome) == 65536;
                feito = (std::fclose(porNome) == 0) && inteiro && g.Concluir();
                if (!feito)
                    g.Descartar();
            }
            erro = g.Erro();
        }
        QVERIFY(!feito);
        if (via != 2)
            QVERIFY2(erro.contains(caminho("relatorio.pdf")), qPrintable(erro));
        QCOMPARE(arquivos(), QStringList());
    }

    // A run that died left its hidden file: the next save of the same name
    // removes it and says so; one still being written, or another name's, stays.
    void restosRemovidos() {
        escrever(QStringLiteral(".saida.csv.0123abcd.parcial"), "resto");
        escrever(QStringLiteral("..saida.csv.0123abcd.parcial.4567cdef.parcial"), "de um módulo");
        escrever(QStringLiteral(".outra.csv.0123abcd.parcial"), "de outro");
        GravacaoSegura viva(caminho("saida.csv"));
        QVERIFY(viva.Abrir());
        QStringList removidos = viva.Removidos();
        removidos.sort();
        QCOMPARE(removidos, (QStringList{caminho("..saida.csv.0123abcd.parcial.4567cdef.parcial"),
                                         caminho(".saida.csv.0123abcd.parcial")}));
        const QString vivo = viva.Temporario();
        GravacaoSegura segunda(caminho("saida.csv"), Existente::Substituir);
        QVERIFY(segunda.Abrir());
#ifndef Q_OS_WIN
        QCOMPARE(segunda.Removidos(), QStringList()); // the live one is locked
#endif
        QVERIFY(QFile::exists(vivo));
        QVERIFY(QFile::exists(caminho(".outra.csv.0123abcd.parcial")));
    }

    // Outputs of one command: the second one failing takes the first away.
    void desfazer() {
        GravacaoSegura a(caminho("notas.xlsx"));
        QVERIFY(a.Abrir() && a.Gravar("planilha") && a.Concluir());
        QCOMPARE(ler(caminho("notas.xlsx")), QByteArray("planilha"));
        a.Desfazer();
        QCOMPARE(arquivos(), QStringList());
    }

    // Nothing given its name is left behind when the object goes.
    void abandonado() {
        {
            GravacaoSegura g(caminho("saida.csv"));
            QVERIFY(g.Abrir() && g.Gravar("meio"));
            QVERIFY(QFile::exists(g.Temporario()));
        }
        QCOMPARE(arquivos(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TstGravacaoSegura)
#include "tst_gravacao_segura.moc"
