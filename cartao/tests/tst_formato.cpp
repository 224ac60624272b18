// The configuration file's bytes: what the writer produces, what the reader
// accepts, what it tolerates and writes back unchanged, and what it refuses.

#include "cartao/tests/apoio/CasosFormato.h"
#include "cartao/tests/apoio/FormatoTeste.h"

#include <QRandomGenerator>
#include <QTest>

using namespace FormatoTeste;

namespace {

// The view does not own the bytes, so the array must outlive it. The size is passed along, so a
// zero byte in a name or in trailing junk does not end the text.
std::string_view Visao(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

// Turns the writer's std::string into a QByteArray by size, so zero bytes survive and QCOMPARE can
// show both sides.
QByteArray Escrever(const LayoutArquivo& l) {
    return QByteArray::fromStdString(EscreverConfiguracao(l));
}

// Base file of most reading tests: 5 header lines, 3 groups of 5 lines each and the mask. The
// third header value, 10, is the end of the last group. Names are Windows-1252 bytes; "Quest\xF5"
// is split from "es" because the 'e' would otherwise be taken as another digit of the hex escape.
LinhasCfg CfgTresGrupos() {
    return Cfg(3, "U", 10, 3, 2,
               {{"Inscri\xE7\xE3o", 1, 4, 1, 1},
                {"", 5, 5, 3, 0},
                {"Quest\xF5"
                 "es",
                 6, 10, 6, 1}},
               MascaraTresGrupos());
}

// The layout that CfgTresGrupos must read as, with names in UTF-8. The two must be changed
// together: several tests use one as input and the other as the expected result.
LayoutArquivo LayoutTresGrupos() {
    return Layout(3, 'U', 2,
                  {TGrupo{"Inscrição", 1, 4, 1, true}, TGrupo{"", 5, 5, 3, false},
                   TGrupo{"Questões", 6, 10, 6, true}},
                  MascaraTresGrupos());
}

// The same bytes with LF alone after every other line.
QByteArray FinsMisturados(const QByteArray& crlf) {
    QByteArray saida;
    int n = 0;
    for (qsizetype i = 0; i < crlf.size(); ++i) {
        if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n' && (n++ % 2) == 0)
            continue;
        saida += crlf[i];
    }
    return saida;
}

} // namespace

// Qt Test runs each slot once for every row that the slot of the same name ending in _data
// creates. Most rows build a file with Cfg, edit its lines by index, and state the layout or the
// refused line expected from LerConfiguracao.
class TstFormato : public QObject {
    Q_OBJECT
private slots:
    // The number of lines is 5 for the header, 5 for each group and 1081 for the mask: 1091 with
    // one group, 1101 with three.
    void escreverELer_data() {
        QTest::addColumn<LayoutArquivo>("layout");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("linhas");

        // The default card, exactly as the format's example lists it.
        LinhasCfg padrao;
        // Spelled out instead of built with Cfg, so this row also fixes the order of the fields:
        // port, direction, number of lines, number of groups, check digit, then name, first line,
        // last line, type and enabled for the group.
        padrao << "1"
               << "B"
               << "1"
               << "1"
               << "0"
               << ""
               << "1"
               << "1"
               << "0"
               << "1";
        for (int i = 0; i < TamanhoMascara; ++i)
            padrao << "0";
        QTest::newRow("cartão padrão") << LayoutPadrao() << padrao.Bytes() << 1091;
        QTest::newRow("três grupos") << LayoutTresGrupos() << CfgTresGrupos().Bytes() << 1101;

        // The largest card: ten groups of 9 lines, from 1 to 9 for k = 1 up to 82 to 90 for k =
        // 10, with the odd ones enabled. The mark sits in the last mask character, which lies past
        // the 90 x 12 = 1080 cells but must still be written and read.
        QByteArray cheia = MascaraZeros();
        cheia[TamanhoMascara - 1] = '1';
        QList<GrupoCfg> dez;
        QList<TGrupo> dezLayout;
        for (int k = 1; k <= 10; ++k) {
            dez << GrupoCfg{"G" + QByteArray::number(k), 9 * k - 8, 9 * k, k, k % 2};
            dezLayout << TGrupo{"G" + std::to_string(k), 9 * k - 8, 9 * k, k, k % 2 == 1};
        }
        QTest::newRow("dez grupos até a linha 90")
            << Layout(9, 'B', 4, dezLayout, cheia) << Cfg(9, "B", 90, 10, 4, dez, cheia).Bytes()
            << 5 + 50 + 1081;
    }
    void escreverELer() {
        QFETCH(LayoutArquivo, layout);
        QFETCH(QByteArray, bytes);
        QFETCH(int, linhas);
        // Writing is checked against bytes built apart from the writer, so a mistake made alike by
        // writer and reader cannot cancel out.
        const QByteArray escrito = Escrever(layout);
        QCOMPARE(escrito, bytes);
        QCOMPARE(ContarLinhasCrLf(escrito), linhas);
        QCOMPARE(escrito.count('\n'), linhas); // no LF without its CR
        QVERIFY(escrito.endsWith("\r\n"));
        const ResultadoLeitura lido = LerConfiguracao(Visao(bytes));
        // QVERIFY2 leaves the function when it fails, so the next line does not dereference an
        // absent layout.
        QVERIFY2(lido.layout, lido.motivo.c_str());
        QVERIFY2(*lido.layout == layout, qPrintable(Diferenca(*lido.layout, layout)));
    }

    // The default card over a three-group layout: one group on line 1, the
    // port, the direction and the mask kept; over a cleared mask it is the
    // format's example card.
    void cartaoPadrao() {
        // Groups are indexed from 1. Only group 1 is replaced; groups 2 to MaxGrupos keep their
        // old values in the model although NumGrupos is now 1.
        const LayoutArquivo tres = LayoutTresGrupos();
        const LayoutArquivo padrao = CartaoPadrao(tres);
        QCOMPARE(padrao.NumGrupos, 1);
        QCOMPARE(padrao.NumLinhas, 1);
        QCOMPARE(padrao.DigitoVerificador, 0);
        QVERIFY(padrao.Grupos[1] == (TGrupo{std::string(), 1, 1, 0, true}));
        QCOMPARE(padrao.PortaSerial, 3);
        QCOMPARE(padrao.FormaLeitura, 'U');
        QVERIFY(padrao.Mascara == tres.Mascara);
        for (int k = 2; k <= MaxGrupos; ++k)
            QVERIFY(padrao.Grupos[k] == tres.Grupos[k]);

        // The comparison is on written bytes: groups 2 and 3 of the old layout are still in the
        // model and must not reach a file that announces one group.
        LayoutArquivo limpo = tres;
        limpo.PortaSerial = 1;
        limpo.FormaLeitura = 'B';
        limpo.Mascara.Preencher('0');
        QCOMPARE(Escrever(CartaoPadrao(limpo)), Escrever(LayoutPadrao()));
    }

    // Names travel as Windows-1252 in the file and UTF-8 in the model.
    void nomes_data() {
        // Blanks at the ends of a name are part of it, unlike those around numbers. The range 80
        // to 9F is where Windows-1252 differs from Latin-1: 0x80 must become the euro sign, not a
        // control character.
        QTest::addColumn<QByteArray>("noArquivo");
        QTest::addColumn<QString>("noModelo");
        QTest::newRow("vazio") << QByteArray() << QString();
        QTest::newRow("brancos e acentos nas pontas")
            << QByteArray("  A\xE7\xE3o N\xFAmero \xC9  ") << QStringLiteral("  Ação Número É  ");
        QTest::newRow("só brancos") << QByteArray("   ") << QStringLiteral("   ");
        QTest::newRow("faixa 80 a 9F")
            << QByteArray("\x80 \x8C\x9C \x84") << QStringLiteral("€ Œœ „");
        QTest::newRow("maiúsculas acentuadas")
            << QByteArray("\xC0\xC1\xC2\xC3\xC7\xC9\xCA\xCD\xD3\xD4\xD5\xDA\xDC")
            << QStringLiteral("ÀÁÂÃÇÉÊÍÓÔÕÚÜ");
    }
    void nomes() {
        QFETCH(QByteArray, noArquivo);
        QFETCH(QString, noModelo);
        // The default card with another name, so the second half of the test can reach the same
        // bytes from LayoutPadrao by changing only Grupos[1].Nome.
        const QByteArray bytes =
            Cfg(1, "B", 1, 1, 0, {{noArquivo, 1, 1, 0, 1}}, MascaraZeros()).Bytes();
        const ResultadoLeitura lido = LerConfiguracao(Visao(bytes));
        QVERIFY(lido.layout);
        QCOMPARE(QString::fromStdString(lido.layout->Grupos[1].Nome), noModelo);
        QCOMPARE(Escrever(*lido.layout), bytes);

        // Writes from a model that never came from a file, so that the conversion of the name does
        // not depend on something kept from reading.
        LayoutArquivo l = LayoutPadrao();
        l.Grupos[1].Nome = noModelo.toStdString();
        QCOMPARE(Escrever(l), bytes);
    }

    // What Windows-1252 cannot hold is written as '?', one per character.
    void naoRepresentaveis_data() {
        // The count of '?' follows characters, not UTF-8 bytes or UTF-16 units: the emoji takes
        // four bytes in the model and two units in QString, yet gives a single '?'. The euro sign
        // and the dash have codes, 0x80 and 0x96, and must not be replaced.
        QTest::addColumn<QString>("noModelo");
        QTest::addColumn<QByteArray>("noArquivo");
        QTest::newRow("ideogramas") << QStringLiteral("日本") << QByteArray("??");
        QTest::newRow("misturado") << QStringLiteral("Ação ✓ Ł") << QByteArray("A\xE7\xE3o ? ?");
        QTest::newRow("fora do plano básico") << QStringLiteral("a😀b") << QByteArray("a?b");
        QTest::newRow("euro e travessão") << QStringLiteral("€–") << QByteArray("\x80\x96");
    }
    void naoRepresentaveis() {
        QFETCH(QString, noModelo);
        QFETCH(QByteArray, noArquivo);
        LayoutArquivo l = LayoutPadrao();
        l.Grupos[1].Nome = noModelo.toStdString();
        const QByteArray bytes = Escrever(l);
        QCOMPARE(bytes, Cfg(1, "B", 1, 1, 0, {{noArquivo, 1, 1, 0, 1}}, MascaraZeros()).Bytes());
        // Another machine reads back exactly what was written.
        const ResultadoLeitura lido = LerConfiguracao(Visao(bytes));
        // The loss happens once: a '?' read back is an ordinary character, so writing again
        // changes nothing.
        QVERIFY(lido.layout);
        QCOMPARE(Escrever(*lido.layout), bytes);
    }

    // Files the configurator never writes but tolerates: read, and written
    // back byte for byte.
    void devolvidoSemMudanca_data() {
        QTest::addColumn<QByteArray>("bytes");
        // An ordinary two-group file with accents, blanks at the ends of a name, a disabled group
        // and marks in the mask, before the rows with odd values.
        QByteArray m = MascaraZeros();
        Celula(m, 3, 5) = '1';
        MascararLinhas(m, 7, 12);
        QTest::newRow("gravado no Windows") << Cfg(2, "B", 12, 2, 1,
                                                   {{"  Inscri\xE7\xE3o do aluno ", 1, 6, 1, 1},
                                                    {"Quest\xF5"
                                                     "es \x96 parte \xDA",
                                                     7, 12, 0, 0}},
                                                   m)
                                                   .Bytes();
        const auto umGrupo = [](std::int64_t porta, const QByteArray& forma, std::int64_t digito,
                                std::int64_t tipo, const QByteArray& nome = "x") {
            return Cfg(porta, forma, 3, 1, digito, {{nome, 1, 3, static_cast<int>(tipo), 1}},
                       MascaraZeros())
                .Bytes();
        };
        QTest::newRow("tipo 11") << umGrupo(1, "B", 0, 11);
        QTest::newRow("tipo -3") << umGrupo(1, "B", 0, -3);
        QTest::newRow("dígito -1") << umGrupo(1, "B", -1, 1);
        QTest::newRow("dígito 9") << umGrupo(1, "B", 9, 1);
        QTest::newRow("porta 0") << umGrupo(0, "U", 0, 0);
        QTest::newRow("porta 12") << umGrupo(12, "U", 0, 0);
        // The smallest 32-bit integer, still a valid number for the reader.
        QTest::newRow("porta -2147483648") << umGrupo(-2147483648LL, "U", 0, 0);
        // Directions other than 'U' and 'B' are neither refused nor normalised: a lower-case
        // letter stays lower case.
        QTest::newRow("direção X") << umGrupo(1, "X", 0, 0);
        QTest::newRow("direção minúscula") << umGrupo(1, "u", 0, 0);
        QTest::newRow("direção acentuada") << umGrupo(1, "\xC9", 0, 0);
        // Only LF, with one CR right before it, ends a line. In "a\rb" the CR is text; "fim\r" is
        // stored as "fim", CR, CR, LF, and only the last CR belongs to the line end, so the name
        // keeps the first.
        QTest::newRow("nome com CR solto") << umGrupo(1, "B", 0, 0, "a\rb");
        QTest::newRow("nome terminado em CR") << umGrupo(1, "B", 0, 0, "fim\r");
        // Windows-1252 assigns no character to these five bytes. They must still pass through the
        // UTF-8 model and come back as the same bytes, not as '?'.
        QTest::newRow("nome com bytes indefinidos")
            << umGrupo(1, "B", 0, 0, "\x81\x8D\x8F\x90\x9D");
        // The length is given because a plain literal would end at the zero byte.
        QTest::newRow("nome com byte 0") << umGrupo(1, "B", 0, 0, QByteArray("a\0b", 3));
        // Mask characters other than '0' and '1' are kept as they are, even a CR, which makes the
        // line CR CR LF.
        QByteArray outros = MascaraZeros();
        outros[0] = '2';
        outros[1] = 'x';
        outros[2] = ' ';
        outros[3] = '\xFF';
        outros[4] = '\r';
        QTest::newRow("máscara com outros caracteres")
            << Cfg(1, "B", 1, 1, 0, {{"", 1, 1, 0, 1}}, outros).Bytes();
        // The 1081st character belongs to no cell, but it is a mask line like the others and must
        // not be lost.
        QByteArray sobra = MascaraZeros();
        sobra[TamanhoMascara - 1] = '1';
        QTest::newRow("caractere 1081") << Cfg(1, "B", 1, 1, 0, {{"", 1, 1, 0, 1}}, sobra).Bytes();
    }
    // The layout itself is not checked here, only that reading and writing together give back the
    // input bytes.
    void devolvidoSemMudanca() {
        QFETCH(QByteArray, bytes);
        const ResultadoLeitura lido = LerConfiguracao(Visao(bytes));
        QVERIFY2(lido.layout, lido.motivo.c_str());
        QCOMPARE(Escrever(*lido.layout), bytes);
    }

    // Files read with the tolerances of the format.
    void lidoComoDescrito_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<LayoutArquivo>("esperado");
        const LinhasCfg base = CfgTresGrupos();
        const LayoutArquivo tres = LayoutTresGrupos();

        // Line ends are accepted line by line, so LF and CR LF may alternate. chopped(2) removes
        // the last CR LF: the final mask character then ends with the file and still counts.
        QTest::newRow("só LF") << base.Bytes("\n") << tres;
        QTest::newRow("LF e CR LF misturados") << FinsMisturados(base.Bytes()) << tres;
        QTest::newRow("última linha sem fim de linha") << base.Bytes().chopped(2) << tres;
        // Reading stops after the 1081 mask lines. The 13 is the exact length of the junk, needed
        // because it holds a zero byte.
        QTest::newRow("dados depois da máscara")
            << base.Bytes() + QByteArray("lixo\r\n123\r\n\x00\xFF", 13) << tres;

        LinhasCfg bi = base;
        bi.linhas[1] = "Bidirecional";
        LayoutArquivo tresB = tres;
        tresB.FormaLeitura = 'B';
        QTest::newRow("Bidirecional") << bi.Bytes() << tresB;

        LinhasCfg brancos = base;
        brancos.linhas[0] = " 3";
        brancos.linhas[3] = "3 ";
        brancos.linhas[4] = "\t2\t";
        brancos.linhas[6] = "  1  ";
        QTest::newRow("brancos em volta dos números") << brancos.Bytes() << tres;

        LinhasCfg linha3 = base;
        linha3.linhas[2] = "50";
        QTest::newRow("linha 3 maior que o cartão") << linha3.Bytes() << tres;
        linha3.linhas[2] = "-7";
        QTest::newRow("linha 3 negativa") << linha3.Bytes() << tres;

        LinhasCfg habilitado = base;
        habilitado.linhas[9] = "2"; // group 1: only 1 is enabled
        LayoutArquivo tresDesabilitado = tres;
        tresDesabilitado.Grupos[1].Habilitado = false;
        QTest::newRow("habilitado 2") << habilitado.Bytes() << tresDesabilitado;
        habilitado.linhas[9] = "-1";
        QTest::newRow("habilitado -1") << habilitado.Bytes() << tresDesabilitado;
        habilitado.linhas[14] = "1"; // group 2
        LayoutArquivo tresTrocado = tresDesabilitado;
        tresTrocado.Grupos[2].Habilitado = true;
        QTest::newRow("habilitado 1 num grupo que era 0") << habilitado.Bytes() << tresTrocado;

        // Missing or empty mask lines read as '0'.
        const int inicioMascara = 5 + 15;
        // Keeps the 20 lines of header and groups and the first 100 of the mask; characters 101 to
        // 1081 must then read as '0'. The mask is indexed from 1 in the layout and from 0 in the
        // byte array, hence the i - 1 below.
        LinhasCfg curta = base;
        curta.linhas = curta.linhas.mid(0, inicioMascara + 100);
        QByteArray mascaraCurta = MascaraTresGrupos();
        mascaraCurta.replace(100, TamanhoMascara - 100, QByteArray(TamanhoMascara - 100, '0'));
        LayoutArquivo tresCurta = tres;
        for (int i = 1; i <= TamanhoMascara; ++i)
            tresCurta.Mascara[i] = mascaraCurta[i - 1];
        QTest::newRow("máscara truncada") << curta.Bytes() << tresCurta;
        // With the mask cut off altogether the file is still accepted, whereas a cut within the
        // header or a group is refused.
        curta.linhas = curta.linhas.mid(0, inicioMascara);
        LayoutArquivo tresSemMascara = tres;
        tresSemMascara.Mascara.Preencher('0');
        QTest::newRow("sem máscara") << curta.Bytes() << tresSemMascara;

        // An empty mask line still takes its place: the cell reads as '0' and the cells after it
        // do not move up.
        LinhasCfg vazia = base;
        vazia.linhas[inicioMascara] = ""; // cell (1, 1), '1' in the base file
        LayoutArquivo tresVazia = tres;
        tresVazia.Mascara[1] = '0';
        QTest::newRow("linha de máscara vazia") << vazia.Bytes() << tresVazia;

        // As with the direction, only the first character of a mask line counts.
        LinhasCfg longa = base;
        longa.linhas[inicioMascara + 2] = "1 resto ignorado"; // cell (1, 3)
        LayoutArquivo tresLonga = tres;
        tresLonga.Mascara[3] = '1';
        QTest::newRow("linha de máscara longa") << longa.Bytes() << tresLonga;
    }
    void lidoComoDescrito() {
        QFETCH(QByteArray, bytes);
        QFETCH(LayoutArquivo, esperado);
        const ResultadoLeitura lido = LerConfiguracao(Visao(bytes));
        QVERIFY2(lido.layout, lido.motivo.c_str());
        QVERIFY2(*lido.layout == esperado, qPrintable(Diferenca(*lido.layout, esperado)));
    }

    // Files refused whole, with the line where reading stopped.
    void recusado_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("linha");
        const QByteArray zeros = MascaraZeros();
        const LinhasCfg base = CfgTresGrupos();
        // The file cut after n lines, so the refusal is expected at n + 1, the first line that is
        // missing.
        const auto primeiras = [&base](int n) {
            LinhasCfg l = base;
            l.linhas = l.linhas.mid(0, n);
            return l.Bytes();
        };
        // Takes the line number as reported to the operator, from 1, and converts it to the index
        // from 0.
        const auto trocar = [&base](int linha, const QByteArray& texto) {
            LinhasCfg l = base;
            l.linhas[linha - 1] = texto;
            return l.Bytes();
        };
        const auto grupos = [&zeros](std::int64_t n, const QList<GrupoCfg>& gs) {
            return Cfg(1, "B", 1, n, 0, gs, zeros).Bytes();
        };

        QTest::newRow("vazio") << QByteArray() << 1;
        QTest::newRow("só fins de linha") << QByteArray("\r\n\r\n\r\n") << 1;
        QTest::newRow("truncado no cabeçalho") << primeiras(3) << 4;
        QTest::newRow("truncado sem a linha 2") << primeiras(1) << 2;
        QTest::newRow("truncado antes do primeiro nome") << primeiras(5) << 6;
        QTest::newRow("truncado num grupo") << primeiras(12) << 13;
        QTest::newRow("truncado antes do último grupo") << primeiras(15) << 16;
        QTest::newRow("truncado no meio de uma linha") << base.Bytes().left(9) << 4;
        QTest::newRow("porta não numérica") << trocar(1, "COM1") << 1;
        QTest::newRow("linha 2 vazia") << trocar(2, "") << 2;
        QTest::newRow("linha de linhas vazia") << trocar(3, "") << 3;
        QTest::newRow("dígito com sinal +") << trocar(5, "+1") << 5;
        QTest::newRow("número com branco no meio") << trocar(7, "1 0") << 7;
        // One more than the largest 32-bit integer; it must be refused, not wrapped to a negative
        // number.
        QTest::newRow("número além de 32 bits") << trocar(8, "2147483648") << 8;
        QTest::newRow("tipo hexadecimal") << trocar(9, "$1") << 9;
        QTest::newRow("habilitado vazio") << trocar(10, "") << 10;
        QTest::newRow("grupos 0") << grupos(0, {}) << 4;
        QTest::newRow("grupos 11") << grupos(11, {}) << 4;
        QTest::newRow("grupos -1") << grupos(-1, {}) << 4;
        QTest::newRow("grupos 2147483647") << grupos(2147483647, {}) << 4;
        QTest::newRow("grupos -2147483648") << grupos(-2147483648LL, {}) << 4;
        QTest::newRow("linha final 91") << grupos(1, {{"", 1, 91, 0, 1}}) << 8;
        QTest::newRow("último grupo passa da 90")
            << grupos(2, {{"", 1, 50, 0, 1}, {"", 51, 91, 0, 1}}) << 13;
        QTest::newRow("linha final 2147483647")
            << grupos(2, {{"", 1, 2147483647, 0, 1}, {"", -2147483647 - 1, 5, 0, 1}}) << 8;
        // Each group must start right after the one before. Group 1 ends at 5, so only 6 is
        // accepted: 5 overlaps and 7 leaves a gap, both refused at the start line of group 2.
        QTest::newRow("grupos sobrepostos")
            << grupos(2, {{"", 1, 5, 0, 1}, {"", 5, 8, 0, 1}}) << 12;
        QTest::newRow("lacuna entre grupos")
            << grupos(2, {{"", 1, 5, 0, 1}, {"", 7, 8, 0, 1}}) << 12;
        QTest::newRow("primeiro grupo fora da linha 1") << grupos(1, {{"", 2, 5, 0, 1}}) << 7;
        QTest::newRow("linhas negativas") << grupos(1, {{"", -3, 5, 0, 1}}) << 7;
        // A group holds at least one line. From 6 to 5 the start is right and the end is wrong, so
        // the end line is the one reported.
        QTest::newRow("grupo invertido") << grupos(2, {{"", 1, 5, 0, 1}, {"", 6, 5, 0, 1}}) << 13;
        QTest::newRow("grupo sem linhas no fim") << grupos(1, {{"", 1, 0, 0, 1}}) << 8;

        QByteArray soCr = base.Bytes("\r");
        QTest::newRow("fins de linha só CR") << soCr << 1;
        QTest::newRow("CR duplo nos números") << base.Bytes("\r\r\n") << 1;

        // The fixed seed gives the same bytes in every run, so a failure can be repeated.
        QRandomGenerator gerador(20060101);
        QByteArray lixo(4096, '\0');
        for (auto& b : lixo)
            b = static_cast<char>(gerador.bounded(256));
        lixo[0] = '\xFF'; // whatever follows, line 1 is no number
        QTest::newRow("lixo binário") << lixo << 1;
        QByteArray grande(5 * 1024 * 1024, '\0');
        for (qsizetype i = 0; i < grande.size(); ++i)
            grande[i] = "0123456789\r \xE9\x01"[i % 14];
        QTest::newRow("5 MB de lixo") << grande << 1;
        QTest::newRow("marca de ordem de bytes") << "\xEF\xBB\xBF" + base.Bytes() << 1;
    }
    // The reason must not be empty here; its exact wording is checked in descricaoDaRecusa.
    void recusado() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, linha);
        const ResultadoLeitura lido = LerConfiguracao(Visao(bytes));
        QVERIFY(!lido.layout);
        QVERIFY(!lido.motivo.empty());
        QCOMPARE(lido.linhaErro, linha);
    }

    // What the operator reads under the refusal message: the line and the
    // reason, with the values concerned, in Portuguese.
    void descricaoDaRecusa_data() {
        // Descriptions are compared whole, so a change of wording in DescreverRecusa must be made
        // here too.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("descricao");
        const QByteArray zeros = MascaraZeros();
        const LinhasCfg base = CfgTresGrupos();
        const auto trocar = [&base](int linha, const QByteArray& texto) {
            LinhasCfg l = base;
            l.linhas[linha - 1] = texto;
            return l.Bytes();
        };
        const auto primeiras = [&base](int n) {
            LinhasCfg l = base;
            l.linhas = l.linhas.mid(0, n);
            return l.Bytes();
        };
        const auto grupos = [&zeros](std::int64_t n, const QList<GrupoCfg>& gs) {
            return Cfg(1, "B", 1, n, 0, gs, zeros).Bytes();
        };

        QTest::newRow("grupos 11")
            << grupos(11, {}) << "Linha 4: o número de grupos (11) deve estar entre 1 e 10.";
        QTest::newRow("grupos 0") << grupos(0, {})
                                  << "Linha 4: o número de grupos (0) deve estar entre 1 e 10.";
        QTest::newRow("lacuna entre grupos")
            << grupos(2, {{"", 1, 5, 0, 1}, {"", 7, 8, 0, 1}})
            << "Linha 12: o grupo 2 começa na linha 7, mas deve começar na linha 6, logo após o "
               "fim do grupo 1.";
        // Group 1 has no group before it, so its message leaves out the part about following the
        // end of another.
        QTest::newRow("primeiro grupo fora da linha 1")
            << grupos(1, {{"", 2, 5, 0, 1}})
            << "Linha 7: o grupo 1 começa na linha 2, mas deve começar na linha 1.";
        QTest::newRow("grupo invertido")
            << grupos(2, {{"", 1, 5, 0, 1}, {"", 6, 5, 0, 1}})
            << "Linha 13: o grupo 2 termina na linha 5, antes da sua linha inicial (6).";
        QTest::newRow("grupo além da 90")
            << grupos(2, {{"", 1, 50, 0, 1}, {"", 51, 91, 0, 1}})
            << "Linha 13: o grupo 2 termina na linha 91, além da última linha do cartão (90).";
        QTest::newRow("porta não numérica")
            << trocar(1, "COM1")
            << "Linha 1: a porta serial deve ser um número inteiro, não \"COM1\".";
        // The quoted text comes from the file in Windows-1252: 0xC9 is shown as É in UTF-8 and the
        // control character 0x01 as '?'.
        QTest::newRow("tipo com acento e controle")
            << trocar(9, "\xC9\x01um")
            << "Linha 9: o tipo do grupo 1 deve ser um número inteiro, não \"É?um\".";
        // A long value is cut and ends in three dots, so one bad line cannot fill the message.
        QTest::newRow("texto longo cortado")
            << trocar(7, QByteArray(30, 'x'))
            << "Linha 7: a linha inicial do grupo 1 deve ser um número inteiro, não "
               "\"xxxxxxxxxxxxxxxxxxxx...\".";
        QTest::newRow("linha de linhas vazia")
            << trocar(3, "")
            << "Linha 3: o número de linhas está vazio; deve ser um número inteiro.";
        // A line with blanks only is described as empty, just like one with no characters.
        QTest::newRow("habilitado em branco")
            << trocar(15, "  ")
            << "Linha 15: a habilitação do grupo 2 está vazia; deve ser um número inteiro.";
        QTest::newRow("linha 2 vazia")
            << trocar(2, "") << "Linha 2: a forma de leitura está vazia.";
        // A missing line is told apart from an empty one: here the file ends before the field,
        // while in the rows above the line exists.
        QTest::newRow("vazio") << QByteArray()
                               << "Linha 1: o arquivo termina antes da porta serial.";
        QTest::newRow("truncado antes do primeiro nome")
            << primeiras(5) << "Linha 6: o arquivo termina antes do nome do grupo 1.";
        QTest::newRow("truncado num grupo")
            << primeiras(12) << "Linha 13: o arquivo termina antes da linha final do grupo 2.";
    }
    void descricaoDaRecusa() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, descricao);
        const ResultadoLeitura lido = LerConfiguracao(Visao(bytes));
        QVERIFY(!lido.layout);
        QCOMPARE(QString::fromStdString(DescreverRecusa(lido)), descricao);
    }

    // DescreverRecusa may be called on a successful result too, and then gives an empty text.
    void descricaoVaziaQuandoLido() {
        const ResultadoLeitura lido = LerConfiguracao(Visao(CfgTresGrupos().Bytes()));
        QVERIFY(lido.layout);
        QVERIFY(DescreverRecusa(lido).empty());
    }

    void lerInteiro_data() {
        QTest::addColumn<QByteArray>("linha");
        QTest::addColumn<bool>("valido");
        QTest::addColumn<int>("valor");
        // The explicit size keeps zero bytes inside a line. For lines that are no number, the 0 is
        // only a filler for the column; lerInteiro does not compare it.
        for (const auto& caso : CasosFormato::Inteiros)
            QTest::newRow(caso.nome)
                << QByteArray(caso.linha.data(), static_cast<qsizetype>(caso.linha.size()))
                << caso.valor.has_value() << caso.valor.value_or(0);
    }
    void lerInteiro() {
        QFETCH(QByteArray, linha);
        QFETCH(bool, valido);
        QFETCH(int, valor);
        const auto lido = LerInteiro(Visao(linha));
        // Validity is compared first, so the result is dereferenced only when it holds a number.
        QCOMPARE(lido.has_value(), valido);
        if (valido)
            QCOMPARE(*lido, valor);
    }
};

// No application object is created, as these tests need no event loop. The .moc file is included
// below because the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TstFormato)
#include "tst_formato.moc"
