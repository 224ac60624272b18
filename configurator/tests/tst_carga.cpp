// "Novo", "Abrir" and reopening the last file bring the controls into line
// with the model with their signals blocked, so no handler runs on the way.
// The final window is checked elsewhere; here a journal of the changes the
// controls still signal (the plain texts: file name, line count; the radio
// groups, whose handlers their guards keep out; the spin boxes and lists must
// signal nothing) shows, at each change,
// the line count of the card as last drawn and the unsaved-changes mark,
// which is never set.

#include "Aplicacao.h"
#include "Cores.h"
#include "GeometriaCartao.h"
#include "TextosQuadrel.h"

#include "common/tests/apoio/DialogosRoteirizados.h"
#include "configurator/tests/apoio/AcessoFrmConfig.h"
#include "configurator/tests/apoio/FormatoTeste.h"
#include "configurator/tests/apoio/PastaTemporaria.h"

#include <QApplication>
#include <QFile>

using A = AcessoFrmConfig;
using namespace FormatoTeste;

// What loads the new layout: "Novo", "Abrir", or the last file at start-up.
enum class Comando { Novo, Abrir, Ultimo };

Q_DECLARE_METATYPE(Comando)

namespace {

bool Gravar(const QString& caminho, const QByteArray& bytes) {
    QFile f(caminho);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

struct PastaDeTrabalho : PastaTemporaria {
    PastaDeTrabalho() { Gravar(Caminho(TextosQuadrel::NomeExecutavel), "programa"); }
    QString Registro() const { return Caminho(QStringLiteral("Cfg.inf")); }
};

// Port 7, "U", groups on lines 1 to 4, 5 and 6 to 10.
QByteArray CfgTres() {
    return Cfg(7, "U", 10, 3, 3, {{"Um", 1, 4, 1, 1}, {"Dois", 5, 5, 3, 0}, {"Tres", 6, 10, 6, 1}},
               MascaraTresGrupos())
        .Bytes();
}

// Port 2, "B", one group on lines 1 to 5.
QByteArray CfgUm() {
    return Cfg(2, "B", 5, 1, 0, {{"Um", 1, 5, 0, 1}}, MascaraZeros()).Bytes();
}

// Port 2, "B", three groups ending on line 12.
QByteArray CfgOutroTres() {
    return Cfg(2, "B", 12, 3, 0, {{"A", 1, 2, 0, 1}, {"B", 3, 3, 0, 1}, {"C", 4, 12, 0, 1}},
               MascaraZeros())
        .Bytes();
}

// The lines of the card as last drawn: each shown line has its black mark.
int LinhasDesenhadas(const TFrmConfig& f) {
    const QImage& im = f.ImgCartao->Imagem();
    int r = 0;
    while (r < ConstantesCartao::MaxLinhas) {
        const GeometriaCartao::Retangulo m = GeometriaCartao::RetanguloMarca(r + 1);
        if (m.base > im.height() ||
            im.pixelColor(m.esquerda + m.largura() / 2, m.topo + m.altura() / 2) != Cores::clBlack)
            break;
        ++r;
    }
    return r;
}

// Records every change of the controls that the file commands write, after
// the form's own handler for it has run.
class Diario {
public:
    explicit Diario(TFrmConfig& f) : f_(f) {
        QObject::connect(f.EdtArquivo, &QLineEdit::textChanged, &f,
                         [this](const QString& t) { Anotar("EdtArquivo", t); });
        QObject::connect(f.CBSerial, &QComboBox::currentIndexChanged, &f,
                         [this](int i) { Anotar("CBSerial", QString::number(i)); });
        QObject::connect(f.RdgLeitura, &QButtonGroup::idToggled, &f, [this](int id, bool marcado) {
            if (marcado)
                Anotar("RdgLeitura", QString::number(id));
        });
        QObject::connect(f.EdtNumLinha, &QLineEdit::textChanged, &f,
                         [this](const QString& t) { Anotar("EdtNumLinha", t); });
        const auto spin = [this, &f](QSpinBox* controle, const char* nome) {
            QObject::connect(controle, &QSpinBox::valueChanged, &f,
                             [this, nome](int v) { Anotar(nome, QString::number(v)); });
        };
        spin(f.SpeMaxGrupo, "SpeMaxGrupo");
        spin(f.SpeNumGrupo, "SpeNumGrupo");
        spin(f.SpeLinhaFinal, "SpeLinhaFinal");
    }
    QStringList linhas;

private:
    void Anotar(const char* controle, const QString& valor) {
        linhas << QStringLiteral("%1 %2 | desenho %3 | marca %4")
                      .arg(QLatin1String(controle), valor)
                      .arg(LinhasDesenhadas(f_))
                      .arg(f_.BitSalvar->isEnabled() ? QStringLiteral("sim")
                                                     : QStringLiteral("não"));
    }
    TFrmConfig& f_;
};

} // namespace

class TstCarga : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { PrepararAplicacao(*qApp, QStringLiteral("Quadrel")); }

    // From the three-group layout reopened at start, focused on group `foco`.
    void ordemDasEscritas_data() {
        QTest::addColumn<Comando>("comando");
        QTest::addColumn<int>("foco");
        QTest::addColumn<QByteArray>("arquivo");
        QTest::addColumn<QStringList>("esperado");

        // The card is drawn once, after every control shows the new layout.
        QTest::newRow("novo, foco no grupo 3")
            << Comando::Novo << 3 << QByteArray()
            << QStringList{QStringLiteral("EdtArquivo  | desenho 10 | marca não"),
                           QStringLiteral("EdtNumLinha 1 | desenho 10 | marca não")};
        // The direction's radio group signals (its Tab stop follows the
        // choice) and its handler does nothing.
        const QStringList carregarUm{QStringLiteral("EdtArquivo um.cfg | desenho 10 | marca não"),
                                     QStringLiteral("RdgLeitura 1 | desenho 10 | marca não"),
                                     QStringLiteral("EdtNumLinha 5 | desenho 10 | marca não")};
        QTest::newRow("abrir, um grupo") << Comando::Abrir << 3 << CfgUm() << carregarUm;
        QTest::newRow("último arquivo, um grupo") << Comando::Ultimo << 3 << CfgUm() << carregarUm;
        const QStringList carregarTres{
            QStringLiteral("EdtArquivo outro.cfg | desenho 10 | marca não"),
            QStringLiteral("RdgLeitura 1 | desenho 10 | marca não"),
            QStringLiteral("EdtNumLinha 12 | desenho 10 | marca não")};
        QTest::newRow("abrir, mesma contagem")
            << Comando::Abrir << 2 << CfgOutroTres() << carregarTres;
        QTest::newRow("último arquivo, mesma contagem")
            << Comando::Ultimo << 2 << CfgOutroTres() << carregarTres;
    }

    void ordemDasEscritas() {
        QFETCH(Comando, comando);
        QFETCH(int, foco);
        QFETCH(QByteArray, arquivo);
        QFETCH(QStringList, esperado);
        PastaDeTrabalho pasta;
        const QString tres = pasta.Caminho(QStringLiteral("tres.cfg"));
        QVERIFY(Gravar(tres, CfgTres()));
        QVERIFY(Gravar(pasta.Registro(), QFile::encodeName(tres)));
        const QString nome =
            arquivo == CfgUm() ? QStringLiteral("um.cfg") : QStringLiteral("outro.cfg");
        const QString novo = pasta.Caminho(nome);
        if (!arquivo.isEmpty())
            QVERIFY(Gravar(novo, arquivo));
        DialogosRoteirizados dialogos;
        TFrmConfig f;
        QCOMPARE(A::NumGrupos(f), 3);
        f.SpeNumGrupo->setValue(foco); // as the arrow would
        QCOMPARE(LinhasDesenhadas(f), 10);
        QVERIFY(!f.BitSalvar->isEnabled());

        Diario diario(f);
        switch (comando) {
        case Comando::Novo:
            Operador::Clicar(f.BitNovo);
            break;
        case Comando::Abrir:
            dialogos.arquivosAbrir << novo;
            Operador::Clicar(f.BitAbrir);
            break;
        case Comando::Ultimo:
            QVERIFY(Gravar(pasta.Registro(), QFile::encodeName(novo)));
            f.AbrirUltimoArquivo();
            break;
        default:
            QFAIL("unknown command in the table");
        }
        QCOMPARE(diario.linhas, esperado);
        QVERIFY(!f.BitSalvar->isEnabled());
        QCOMPARE(f.SpeNumGrupo->value(), 1);
        QCOMPARE(LinhasDesenhadas(f), A::Grupos(f)[A::NumGrupos(f)].LinhaFinal);
    }
};

QTEST_MAIN(TstCarga)
#include "tst_carga.moc"
