// The configuration file's bytes: what the writer produces (CR LF line ends,
// Windows-1252 names), what the reader accepts from either platform, what it
// tolerates and writes back unchanged, what it refuses and how the refusal
// reads, and 32-bit integers whatever the width of long.
#include "ArquivoConfiguracao.h"

#include "cartao/tests/apoio/CfgTeste.h"
#include "cartao/tests/apoio/NomeDoCaso.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

using namespace CfgTeste;

namespace {

using NomeDoCaso::PrintTo;

// The reference file of many tables below, in the order port, direction, card lines, group count,
// check digit, then name, first line, last line, type and enabled for each group. "Quest\xF5" is
// split from "es" because a hexadecimal escape takes every hex digit after it and would swallow
// the 'e'.
LinhasCfg CfgTresGrupos() {
    return Cfg(3, "U", 10, 3, 2,
               {{"Inscri\xE7\xE3o", 1, 4, 1, 1},
                {"", 5, 5, 3, 0},
                {"Quest\xF5"
                 "es",
                 6, 10, 6, 1}},
               MascaraTresGrupos());
}

// The same card as CfgTresGrupos, as the model holds it: names in UTF-8 and a bool for the enabled
// flag. The two must be changed together, since tests expect one to be read as the other.
LayoutArquivo LayoutTresGrupos() {
    return Layout(3, 'U', 2,
                  {TGrupo{"Inscrição", 1, 4, 1, true}, TGrupo{"", 5, 5, 3, false},
                   TGrupo{"Questões", 6, 10, 6, true}},
                  MascaraTresGrupos());
}

// The same bytes with LF alone after every other line.
std::string FinsMisturados(const std::string& crlf) {
    std::string saida;
    int n = 0;
    for (std::size_t i = 0; i < crlf.size(); ++i) {
        // Drops the CR of the first, third, fifth pair and so on. n grows only when a complete CR
        // LF is found, because the conditions before it short-circuit, so a lone CR is copied as
        // it is.
        if (crlf[i] == '\r' && i + 1 < crlf.size() && crlf[i + 1] == '\n' && (n++ % 2) == 0)
            continue;
        saida += crlf[i];
    }
    return saida;
}

// Removes every CR, not just those at line ends, so it suits only layouts whose names and mask
// contain none. It takes the string by value to match Origem::converter.
std::string apenasLF(std::string bytes) {
    std::string saida;
    for (char c : bytes)
        if (c != '\r')
            saida += c;
    return saida;
}

// A file of one group named `nome`, as several tables need it.
LinhasCfg CfgUmGrupo(std::string_view nome) {
    return Cfg(1, "B", 1, 1, 0, {{std::string(nome), 1, 1, 0, 1}}, MascaraZeros());
}

// A card with something to lose in each part: accents and the euro sign in a name, a disabled
// group, and single masked cells at the first corner (1, 1) and on its last line at (12, 12).
LayoutArquivo exemplo() {
    LayoutArquivo l;
    l.PortaSerial = 3;
    l.FormaLeitura = 'U';
    l.NumLinhas = 12;
    l.NumGrupos = 2;
    l.DigitoVerificador = 2;
    l.Grupos[1] = TGrupo{"Matrícula ç€", 1, 8, 1, true};
    l.Grupos[2] = TGrupo{"Questões", 9, 12, 3, false};
    l.Mascara.Preencher('0');
    l.Mascara.Celula(1, 1) = '1';
    l.Mascara.Celula(12, 12) = '1';
    return l;
}

// ---- Written, and read back to the same layout

struct Escrito {
    const char* nome;
    // Expected from the reader and given to the writer; bytes is the exact counterpart in both
    // directions.
    LayoutArquivo layout;
    std::string bytes;
    // Five header lines, five for each group and 1081 for the mask, so one group gives 1091.
    int linhas;
};

std::vector<Escrito> escritos() {
    std::vector<Escrito> casos;
    // The default card, exactly as the format's example lists it.
    LinhasCfg padrao;
    // Spelled out line by line instead of using the Cfg helper, so that the default card checks
    // the format independently of that helper.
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
    // The mask takes one line per character: 1081 lines of "0".
    for (int i = 0; i < TamanhoMascara; ++i)
        padrao << "0";
    casos.push_back({"cartão padrão", LayoutPadrao(), padrao.Bytes(), 1091});
    casos.push_back({"três grupos", LayoutTresGrupos(), CfgTresGrupos().Bytes(), 1101});

    // Only the character after the 1080 cells is set, to show that it too is written and read
    // back.
    std::string cheia = MascaraZeros();
    cheia[TamanhoMascara - 1] = '1';
    std::vector<GrupoCfg> dez;
    std::vector<TGrupo> dezLayout;
    // Ten groups of nine lines: k = 1 gives 1 to 9 and k = 10 gives 82 to 90, filling both the
    // group table and the card. Odd groups are enabled, even ones disabled.
    for (int k = 1; k <= 10; ++k) {
        dez.push_back({"G" + std::to_string(k), 9 * k - 8, 9 * k, k, k % 2});
        dezLayout.push_back({"G" + std::to_string(k), 9 * k - 8, 9 * k, k, k % 2 == 1});
    }
    casos.push_back({"dez grupos até a linha 90", Layout(9, 'B', 4, dezLayout, cheia),
                     Cfg(9, "B", 90, 10, 4, dez, cheia).Bytes(), 5 + 50 + 1081});
    return casos;
}

class EscreverELer : public ::testing::TestWithParam<Escrito> {};

// Checks each direction against the fixed bytes rather than against the other. Writing and then
// reading alone would miss an error that both sides share.
TEST_P(EscreverELer, BytesDoFormato) {
    const Escrito& caso = GetParam();
    const std::string escrito = EscreverConfiguracao(caso.layout);
    EXPECT_EQ(escrito, caso.bytes);
    EXPECT_EQ(ContarLinhasCrLf(escrito), caso.linhas);
    EXPECT_EQ(std::count(escrito.begin(), escrito.end(), '\n'), caso.linhas); // no LF without CR
    EXPECT_TRUE(escrito.ends_with("\r\n"));
    const ResultadoLeitura lido = InterpretarConfiguracao(caso.bytes);
    // Must stop the test on failure, since the next line dereferences the optional.
    ASSERT_TRUE(lido.layout.has_value()) << lido.motivo;
    EXPECT_TRUE(*lido.layout == caso.layout) << Diferenca(*lido.layout, caso.layout);
}

INSTANTIATE_TEST_SUITE_P(Layouts, EscreverELer, ::testing::ValuesIn(escritos()),
                         NomeDoCaso::PeloNome());

// Looks at each CR and LF in both directions, so a lone one of either kind is reported with its
// byte position, which a plain count would not give.
TEST(Formato, CadaLinhaTerminaEmCRLF) {
    const std::string bytes = EscreverConfiguracao(exemplo());
    int linhas = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            // Guards the read of the previous byte when the very first one is a line feed.
            ASSERT_GT(i, 0u);
            EXPECT_EQ(bytes[i - 1], '\r') << "LF alone at byte " << i;
            ++linhas;
        } else if (bytes[i] == '\r') {
            ASSERT_LT(i + 1, bytes.size());
            EXPECT_EQ(bytes[i + 1], '\n') << "CR alone at byte " << i;
        }
    }
    // For two groups: 5 + 10 + 1081 = 1096 lines.
    EXPECT_EQ(linhas, 5 + 5 * 2 + 1081);
    EXPECT_EQ(bytes.substr(bytes.size() - 2), "\r\n");
}

// Compares the start of the file with literal bytes: header, both groups and the first two mask
// lines, '1' for cell (1, 1) and '0' for the next. The names are split after \xED and \xF5 so that
// the following 'c' and 'e' are not taken as hex digits.
TEST(Formato, CabecalhoEGruposByteAByte) {
    const std::string bytes = EscreverConfiguracao(exemplo());
    const std::string esperado = "3\r\nU\r\n12\r\n2\r\n2\r\n"
                                 "Matr\xED"
                                 "cula \xE7\x80\r\n1\r\n8\r\n1\r\n1\r\n"
                                 "Quest\xF5"
                                 "es\r\n9\r\n12\r\n3\r\n0\r\n"
                                 "1\r\n0\r\n";
    EXPECT_EQ(bytes.substr(0, esperado.size()), esperado);
}

struct Origem {
    const char* nome;
    // Turns the written bytes into the variant to be read; a plain function or a lambda without
    // captures fits.
    std::string (*converter)(std::string);
};

class LidoDeVolta : public ::testing::TestWithParam<Origem> {};

// A file written here, or the same file with LF alone, reads back whole.
TEST_P(LidoDeVolta, MesmoLayout) {
    // Both variants must give an equal layout, so the kind of line end may not leave any trace in
    // the names or the mask.
    const LayoutArquivo original = exemplo();
    const ResultadoLeitura lido =
        InterpretarConfiguracao(GetParam().converter(EscreverConfiguracao(original)));
    ASSERT_TRUE(lido.layout.has_value()) << lido.linhaErro << ": " << lido.motivo;
    EXPECT_EQ(*lido.layout, original);
    EXPECT_EQ(lido.layout->Grupos[1].Nome, "Matrícula ç€");
}

INSTANTIATE_TEST_SUITE_P(FinsDeLinha, LidoDeVolta,
                         ::testing::Values(Origem{"CRLF", [](std::string b) { return b; }},
                                           Origem{"LF", apenasLF}),
                         NomeDoCaso::PeloNome());

// The default card over a three-group layout: one group on line 1, the
// port, the direction and the mask kept; over a cleared mask it is the
// format's example card.
TEST(Formato, CartaoPadrao) {
    // Starts from a card that differs from the default in every field, so it shows which ones are
    // reset and which ones are kept.
    const LayoutArquivo tres = LayoutTresGrupos();
    const LayoutArquivo padrao = CartaoPadrao(tres);
    EXPECT_EQ(padrao.NumGrupos, 1);
    EXPECT_EQ(padrao.NumLinhas, 1);
    EXPECT_EQ(padrao.DigitoVerificador, 0);
    EXPECT_TRUE(padrao.Grupos[1] == (TGrupo{std::string(), 1, 1, 0, true}));
    EXPECT_EQ(padrao.PortaSerial, 3);
    EXPECT_EQ(padrao.FormaLeitura, 'U');
    EXPECT_TRUE(padrao.Mascara == tres.Mascara);
    // The other slots keep the old groups although the count is now 1; they are out of use, not
    // cleared.
    for (std::size_t k = 2; k <= static_cast<std::size_t>(MaxGrupos); ++k)
        EXPECT_TRUE(padrao.Grupos[k] == tres.Grupos[k]) << k;

    // With port, direction and mask also at their defaults the bytes equal the default card's,
    // although slots 2 and 3 still hold groups: the writer emits only the groups counted by
    // NumGrupos.
    LayoutArquivo limpo = tres;
    limpo.PortaSerial = 1;
    limpo.FormaLeitura = 'B';
    limpo.Mascara.Preencher('0');
    EXPECT_EQ(EscreverConfiguracao(CartaoPadrao(limpo)), EscreverConfiguracao(LayoutPadrao()));
}

// ---- Names: Windows-1252 in the file, UTF-8 in the model

struct Nome {
    const char* nome;
    // The name's bytes in Windows-1252, one for each character.
    std::string noArquivo;
    // The same name in UTF-8, where an accented letter takes two bytes and the euro sign three.
    std::string noModelo;
};

class Nomes : public ::testing::TestWithParam<Nome> {};

// Reads the file's name into the model and writes it back, then writes the model's name from a
// fresh layout. The second half shows that the bytes depend on the name alone and not on something
// kept from the reading.
TEST_P(Nomes, IdaEVolta) {
    const std::string bytes = CfgUmGrupo(GetParam().noArquivo).Bytes();
    const ResultadoLeitura lido = InterpretarConfiguracao(bytes);
    ASSERT_TRUE(lido.layout.has_value()) << lido.motivo;
    EXPECT_EQ(lido.layout->Grupos[1].Nome, GetParam().noModelo);
    EXPECT_EQ(EscreverConfiguracao(*lido.layout), bytes);

    LayoutArquivo l = LayoutPadrao();
    l.Grupos[1].Nome = GetParam().noModelo;
    EXPECT_EQ(EscreverConfiguracao(l), bytes);
}

// Blanks at either end, or a name made only of blanks, must survive; trimming applies to numbers,
// not to names. The row from 80 to 9F covers characters that Windows-1252 places where Latin-1 has
// control codes.
INSTANTIATE_TEST_SUITE_P(
    Cp1252, Nomes,
    ::testing::Values(
        Nome{"vazio", "", ""},
        Nome{"brancos e acentos nas pontas", "  A\xE7\xE3o N\xFAmero \xC9  ", "  Ação Número É  "},
        Nome{"só brancos", "   ", "   "}, Nome{"faixa 80 a 9F", "\x80 \x8C\x9C \x84", "€ Œœ „"},
        Nome{"maiúsculas acentuadas", "\xC0\xC1\xC2\xC3\xC7\xC9\xCA\xCD\xD3\xD4\xD5\xDA\xDC",
             "ÀÁÂÃÇÉÊÍÓÔÕÚÜ"}),
    NomeDoCaso::PeloNome());

// What Windows-1252 cannot hold is written as '?', one per character.
class NaoRepresentaveis : public ::testing::TestWithParam<Nome> {};

// The loss happens once, on the first write. After that the name consists of representable
// characters, so reading and writing again changes nothing.
TEST_P(NaoRepresentaveis, ViramInterrogacao) {
    LayoutArquivo l = LayoutPadrao();
    l.Grupos[1].Nome = GetParam().noModelo;
    const std::string bytes = EscreverConfiguracao(l);
    EXPECT_EQ(bytes, CfgUmGrupo(GetParam().noArquivo).Bytes());
    // Another machine reads back exactly what was written.
    const ResultadoLeitura lido = InterpretarConfiguracao(bytes);
    ASSERT_TRUE(lido.layout.has_value()) << lido.motivo;
    EXPECT_EQ(EscreverConfiguracao(*lido.layout), bytes);
}

// One '?' per character, not per byte: the emoji takes four bytes in UTF-8 and still gives "a?b".
// The row with euro and dash is the counterpart, since both exist in Windows-1252 and must not be
// replaced.
INSTANTIATE_TEST_SUITE_P(Cp1252, NaoRepresentaveis,
                         ::testing::Values(Nome{"ideogramas", "??", "日本"},
                                           Nome{"misturado", "A\xE7\xE3o ? ?", "Ação ✓ Ł"},
                                           Nome{"fora do plano básico", "a?b", "a😀b"},
                                           Nome{"euro e travessão", "\x80\x96", "€–"}),
                         NomeDoCaso::PeloNome());

// ---- Files the configurator never writes but tolerates: read, and written
// back byte for byte

struct Bytes {
    const char* nome;
    std::string bytes;
};

// Values that are odd but readable. The layout has to keep each one as found, because correcting
// it on reading would change the file on the next save.
std::vector<Bytes> devolvidos() {
    std::vector<Bytes> casos;
    std::string m = MascaraZeros();
    // One masked cell in the enabled group, then all the lines of the second group, 7 to 12, which
    // is disabled.
    Celula(m, 3, 5) = '1';
    MascararLinhas(m, 7, 12);
    casos.push_back({"gravado no Windows", Cfg(2, "B", 12, 2, 1,
                                               {{"  Inscri\xE7\xE3o do aluno ", 1, 6, 1, 1},
                                                {"Quest\xF5"
                                                 "es \x96 parte \xDA",
                                                 7, 12, 0, 0}},
                                               m)
                                               .Bytes()});
    // Varies one field at a time over a fixed card of three lines. The 64-bit parameters let a row
    // pass -2147483648 without concern for the width of long.
    const auto umGrupo = [](std::int64_t porta, std::string_view forma, std::int64_t digito,
                            std::int64_t tipo, std::string_view nome = "x") {
        return Cfg(porta, forma, 3, 1, digito,
                   {{std::string(nome), 1, 3, static_cast<int>(tipo), 1}}, MascaraZeros())
            .Bytes();
    };
    casos.push_back({"tipo 11", umGrupo(1, "B", 0, 11)});
    casos.push_back({"tipo -3", umGrupo(1, "B", 0, -3)});
    casos.push_back({"dígito -1", umGrupo(1, "B", -1, 1)});
    casos.push_back({"dígito 9", umGrupo(1, "B", 9, 1)});
    casos.push_back({"porta 0", umGrupo(0, "U", 0, 0)});
    casos.push_back({"porta 12", umGrupo(12, "U", 0, 0)});
    casos.push_back({"porta -2147483648", umGrupo(-2147483648LL, "U", 0, 0)});
    casos.push_back({"direção X", umGrupo(1, "X", 0, 0)});
    casos.push_back({"direção minúscula", umGrupo(1, "u", 0, 0)});
    casos.push_back({"direção acentuada", umGrupo(1, "\xC9", 0, 0)});
    casos.push_back({"nome com CR solto", umGrupo(1, "B", 0, 0, "a\rb")});
    // The line ends up as "fim", CR, CR, LF. Only the last CR belongs to the line end; the other
    // is part of the name.
    casos.push_back({"nome terminado em CR", umGrupo(1, "B", 0, 0, "fim\r")});
    // Windows-1252 assigns no character to these five bytes, yet they must come back unchanged.
    casos.push_back({"nome com bytes indefinidos", umGrupo(1, "B", 0, 0, "\x81\x8D\x8F\x90\x9D")});
    // The explicit length 3 keeps the zero byte; built from the literal alone, the view would end
    // after "a".
    casos.push_back({"nome com byte 0", umGrupo(1, "B", 0, 0, std::string_view("a\0b", 3))});
    // Mask characters other than '0' and '1' are kept too, even a CR, which on its line stands
    // right before the real CR LF.
    std::string outros = MascaraZeros();
    outros[0] = '2';
    outros[1] = 'x';
    outros[2] = ' ';
    outros[3] = '\xFF';
    outros[4] = '\r';
    casos.push_back({"máscara com outros caracteres",
                     Cfg(1, "B", 1, 1, 0, {{"", 1, 1, 0, 1}}, outros).Bytes()});
    // The extra character after the 1080 cells belongs to no card line but still has to return as
    // it was.
    std::string sobra = MascaraZeros();
    sobra[TamanhoMascara - 1] = '1';
    casos.push_back({"caractere 1081", Cfg(1, "B", 1, 1, 0, {{"", 1, 1, 0, 1}}, sobra).Bytes()});
    return casos;
}

class DevolvidoSemMudanca : public ::testing::TestWithParam<Bytes> {};

// Reads and writes without any edit in between; the output must equal the input to the byte.
TEST_P(DevolvidoSemMudanca, ByteAByte) {
    const ResultadoLeitura lido = InterpretarConfiguracao(GetParam().bytes);
    ASSERT_TRUE(lido.layout.has_value()) << lido.motivo;
    EXPECT_EQ(EscreverConfiguracao(*lido.layout), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(Tolerados, DevolvidoSemMudanca, ::testing::ValuesIn(devolvidos()),
                         NomeDoCaso::PeloNome());

// ---- Files read with the tolerances of the format

struct Lido {
    const char* nome;
    std::string bytes;
    LayoutArquivo esperado;
};

// Every row starts from the three-group file and changes one thing. The expected layout is either
// the same card or a copy with just the matching field altered.
std::vector<Lido> lidos() {
    std::vector<Lido> casos;
    const LinhasCfg base = CfgTresGrupos();
    const LayoutArquivo tres = LayoutTresGrupos();
    const std::string crlf = base.Bytes();

    casos.push_back({"só LF", base.Bytes("\n"), tres});
    casos.push_back({"LF e CR LF misturados", FinsMisturados(crlf), tres});
    casos.push_back({"última linha sem fim de linha", crlf.substr(0, crlf.size() - 2), tres});
    // The explicit length 13 counts the 11 bytes of the two text lines plus a zero byte and \xFF;
    // without it the string would end at the zero. Whatever follows the mask is ignored.
    casos.push_back(
        {"dados depois da máscara", crlf + std::string("lixo\r\n123\r\n\x00\xFF", 13), tres});

    LinhasCfg bi = base;
    bi.linhas[1] = "Bidirecional";
    LayoutArquivo tresB = tres;
    tresB.FormaLeitura = 'B';
    casos.push_back({"Bidirecional", bi.Bytes(), tresB});

    LinhasCfg brancos = base;
    brancos.linhas[0] = " 3";
    brancos.linhas[3] = "3 ";
    brancos.linhas[4] = "\t2\t";
    brancos.linhas[6] = "  1  ";
    casos.push_back({"brancos em volta dos números", brancos.Bytes(), tres});

    LinhasCfg linha3 = base;
    linha3.linhas[2] = "50";
    casos.push_back({"linha 3 maior que o cartão", linha3.Bytes(), tres});
    linha3.linhas[2] = "-7";
    casos.push_back({"linha 3 negativa", linha3.Bytes(), tres});

    LinhasCfg habilitado = base;
    habilitado.linhas[9] = "2"; // group 1: only 1 is enabled
    LayoutArquivo tresDesabilitado = tres;
    tresDesabilitado.Grupos[1].Habilitado = false;
    casos.push_back({"habilitado 2", habilitado.Bytes(), tresDesabilitado});
    habilitado.linhas[9] = "-1";
    casos.push_back({"habilitado -1", habilitado.Bytes(), tresDesabilitado});
    // The earlier change to group 1 is still in place, so this row expects group 1 disabled and
    // group 2 enabled.
    habilitado.linhas[14] = "1"; // group 2
    LayoutArquivo tresTrocado = tresDesabilitado;
    tresTrocado.Grupos[2].Habilitado = true;
    casos.push_back({"habilitado 1 num grupo que era 0", habilitado.Bytes(), tresTrocado});

    // Missing or empty mask lines read as '0'.
    const std::size_t inicioMascara = 5 + 15;
    std::string mascaraCurta = MascaraTresGrupos();
    // Keeps the first 100 characters and clears the other 981, which is what a file cut after 100
    // mask lines should read as.
    mascaraCurta.replace(100, TamanhoMascara - 100, std::string(TamanhoMascara - 100, '0'));
    LayoutArquivo tresCurta = tres;
    // The layout's mask counts from 1 and the string from 0, hence the offset.
    for (int i = 1; i <= TamanhoMascara; ++i)
        tresCurta.Mascara[i] = mascaraCurta[static_cast<std::size_t>(i - 1)];
    casos.push_back({"máscara truncada", base.Primeiras(inicioMascara + 100).Bytes(), tresCurta});
    LayoutArquivo tresSemMascara = tres;
    tresSemMascara.Mascara.Preencher('0');
    casos.push_back({"sem máscara", base.Primeiras(inicioMascara).Bytes(), tresSemMascara});

    LinhasCfg vazia = base;
    vazia.linhas[inicioMascara] = ""; // cell (1, 1), '1' in the base file
    LayoutArquivo tresVazia = tres;
    tresVazia.Mascara[1] = '0';
    casos.push_back({"linha de máscara vazia", vazia.Bytes(), tresVazia});

    // Only the first character of a mask line is used; the rest is dropped, not refused.
    LinhasCfg longa = base;
    longa.linhas[inicioMascara + 2] = "1 resto ignorado"; // cell (1, 3)
    LayoutArquivo tresLonga = tres;
    tresLonga.Mascara[3] = '1';
    casos.push_back({"linha de máscara longa", longa.Bytes(), tresLonga});

    // Saved by a Windows editor as UTF-8: the byte-order mark, names in UTF-8.
    const std::string marca = "\xEF\xBB\xBF";
    // The mark alone doesn't settle the encoding: these names are still Windows-1252 bytes, which
    // are not valid UTF-8, and must be read as such.
    casos.push_back({"marca UTF-8", marca + crlf, tres});
    casos.push_back({"marca UTF-8, só LF", marca + base.Bytes("\n"), tres});
    // With the mark and valid UTF-8, the name is taken as it stands, including the dash and the
    // ordinal sign.
    LinhasCfg acentos = base;
    acentos.linhas[5] = "Inscri\xC3\xA7\xC3\xA3o \xE2\x80\x93 1\xC2\xBA"; // UTF-8
    LayoutArquivo tresAcentos = tres;
    tresAcentos.Grupos[1].Nome = "Inscrição – 1º";
    casos.push_back({"marca UTF-8, nome acentuado", marca + acentos.Bytes(), tresAcentos});
    acentos.linhas[5] = "Inscri\xE7\xE3o"; // not UTF-8 after all: Windows-1252
    tresAcentos.Grupos[1].Nome = "Inscrição";
    casos.push_back({"marca UTF-8, nome em Windows-1252", marca + acentos.Bytes(), tresAcentos});
    return casos;
}

class LidoComoDescrito : public ::testing::TestWithParam<Lido> {};

// The full layouts are compared, and on failure Diferenca describes the mismatch.
TEST_P(LidoComoDescrito, MesmoLayout) {
    const ResultadoLeitura lido = InterpretarConfiguracao(GetParam().bytes);
    ASSERT_TRUE(lido.layout.has_value()) << lido.motivo;
    EXPECT_TRUE(*lido.layout == GetParam().esperado)
        << Diferenca(*lido.layout, GetParam().esperado);
}

INSTANTIATE_TEST_SUITE_P(Tolerancias, LidoComoDescrito, ::testing::ValuesIn(lidos()),
                         NomeDoCaso::PeloNome());

// What a file that is read holds and a reader of cards cannot use as it
// stands, as the reader saw it, in the file's order.
struct Observado {
    const char* nome;
    std::string bytes;
    std::vector<Observacao> observacoes;
};

// A file can be read and still hold values that need attention. Each row lists the expected
// observations with the value found and the group, which is 0 when the observation concerns no
// group.
std::vector<Observado> observados() {
    using T = Observacao::Tipo;
    // Group 2 is disabled and has type 11, to show that a type outside the table is reported even
    // for a disabled group.
    const std::vector<GrupoCfg> dois = {{"A", 1, 2, 3, 1}, {"B", 3, 3, 11, 0}};
    // Derives the card's last line and the group count from the list, so the only oddities in a
    // file are those the row asks for.
    const auto cfg = [&](std::int64_t porta, std::string_view forma,
                         const std::vector<GrupoCfg>& grupos) {
        return Cfg(porta, forma, grupos.back().final_, static_cast<std::int64_t>(grupos.size()), 0,
                   grupos, MascaraZeros());
    };
    const std::vector<GrupoCfg> um = {{"A", 1, 2, 3, 1}};
    const LinhasCfg completo = cfg(1, "B", um);
    // For a cut mask the value is the number of mask lines found, 100 or 0. Losing just the last
    // line end is not a cut. In the combined row the incomplete mask is expected first, before
    // port, form and type; type 10 of group 2 gives no entry, while -1 in group 1 does.
    return {
        {"nada a dizer", completo.Bytes(), {}},
        {"U também", cfg(9, "U", um).Bytes(), {}},
        {"cortado na máscara",
         completo.Primeiras(5 + 5 + 100).Bytes(),
         {{T::MascaraIncompleta, 100, 0}}},
        {"sem máscara", completo.Primeiras(5 + 5).Bytes(), {{T::MascaraIncompleta, 0, 0}}},
        {"cortado sem o último fim de linha",
         completo.Bytes().substr(0, completo.Bytes().size() - 2),
         {}},
        {"porta 10", cfg(10, "B", um).Bytes(), {{T::PortaForaDaFaixa, 10, 0}}},
        {"porta 0", cfg(0, "B", um).Bytes(), {{T::PortaForaDaFaixa, 0, 0}}},
        {"forma X", cfg(1, "X", um).Bytes(), {{T::FormaDesconhecida, 'X', 0}}},
        {"forma minúscula", cfg(1, "b", um).Bytes(), {{T::FormaDesconhecida, 'b', 0}}},
        {"tipo 11 num grupo desabilitado",
         cfg(1, "B", dois).Bytes(),
         {{T::TipoForaDaTabela, 11, 2}}},
        {"tudo junto",
         cfg(-3, "?", {{"A", 1, 1, -1, 1}, {"B", 2, 2, 10, 1}}).Primeiras(5 + 10 + 7).Bytes(),
         {{T::MascaraIncompleta, 7, 0},
          {T::PortaForaDaFaixa, -3, 0},
          {T::FormaDesconhecida, '?', 0},
          {T::TipoForaDaTabela, -1, 1}}},
    };
}

class ObservadoNaLeitura : public ::testing::TestWithParam<Observado> {};

// Compares the whole vector, so the order and the absence of additional observations count as
// well.
TEST_P(ObservadoNaLeitura, NaOrdemDoArquivo) {
    const ResultadoLeitura lido = InterpretarConfiguracao(GetParam().bytes);
    ASSERT_TRUE(lido.layout.has_value()) << lido.motivo;
    EXPECT_EQ(lido.observacoes, GetParam().observacoes);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, ObservadoNaLeitura, ::testing::ValuesIn(observados()),
                         NomeDoCaso::PeloNome());

// ---- Files refused whole, with the line where reading stopped

struct Recusa {
    const char* nome;
    std::string bytes;
    // Counted from 1. For a truncated file it is the first line that could not be read, one past
    // the last one present.
    int linha;
};

// The three-group file with one line replaced, or cut after its first n lines.
std::string trocar(int linha, std::string_view texto) {
    LinhasCfg l = CfgTresGrupos();
    // Takes the line number as the messages give it, from 1, and converts it to the index. The
    // number must be a line of the file, since nothing checks it here.
    l.linhas[static_cast<std::size_t>(linha - 1)] = texto;
    return l.Bytes();
}

std::string primeiras(std::size_t n) {
    return CfgTresGrupos().Primeiras(n).Bytes();
}

std::string grupos(std::int64_t n, const std::vector<GrupoCfg>& gs) {
    return Cfg(1, "B", 1, n, 0, gs, MascaraZeros()).Bytes();
}

std::vector<Recusa> recusas() {
    const LinhasCfg base = CfgTresGrupos();
    std::vector<Recusa> casos = {
        {"vazio", "", 1},
        {"só fins de linha", "\r\n\r\n\r\n", 1},
        {"truncado no cabeçalho", primeiras(3), 4},
        {"truncado sem a linha 2", primeiras(1), 2},
        {"truncado antes do primeiro nome", primeiras(5), 6},
        {"truncado num grupo", primeiras(12), 13},
        {"truncado antes do último grupo", primeiras(15), 16},
        {"truncado no meio de uma linha", base.Bytes().substr(0, 9), 4},
        {"porta não numérica", trocar(1, "COM1"), 1},
        {"linha 2 vazia", trocar(2, ""), 2},
        {"linha de linhas vazia", trocar(3, ""), 3},
        {"dígito com sinal +", trocar(5, "+1"), 5},
        {"número com branco no meio", trocar(7, "1 0"), 7},
        {"número além de 32 bits", trocar(8, "2147483648"), 8},
        {"tipo hexadecimal", trocar(9, "$1"), 9},
        {"habilitado vazio", trocar(10, ""), 10},
        {"grupos 0", grupos(0, {}), 4},
        {"grupos 11", grupos(11, {}), 4},
        {"grupos -1", grupos(-1, {}), 4},
        {"grupos 2147483647", grupos(2147483647, {}), 4},
        {"grupos -2147483648", grupos(-2147483648LL, {}), 4},
        {"linha final 91", grupos(1, {{"", 1, 91, 0, 1}}), 8},
        {"último grupo passa da 90", grupos(2, {{"", 1, 50, 0, 1}, {"", 51, 91, 0, 1}}), 13},
        {"linha final 2147483647",
         grupos(2, {{"", 1, 2147483647, 0, 1}, {"", -2147483647 - 1, 5, 0, 1}}), 8},
        {"grupos sobrepostos", grupos(2, {{"", 1, 5, 0, 1}, {"", 5, 8, 0, 1}}), 12},
        {"lacuna entre grupos", grupos(2, {{"", 1, 5, 0, 1}, {"", 7, 8, 0, 1}}), 12},
        {"primeiro grupo fora da linha 1", grupos(1, {{"", 2, 5, 0, 1}}), 7},
        {"linhas negativas", grupos(1, {{"", -3, 5, 0, 1}}), 7},
        {"grupo invertido", grupos(2, {{"", 1, 5, 0, 1}, {"", 6, 5, 0, 1}}), 13},
        {"grupo sem linhas no fim", grupos(1, {{"", 1, 0, 0, 1}}), 8},
        {"fins de linha só CR", base.Bytes("\r"), 1},
        {"CR duplo nos números", base.Bytes("\r\r\n"), 1},
    };
    // Fixed seed and raw generator output, without a distribution, so the bytes are the same with
    // every standard library.
    std::mt19937 gerador(20060101);
    std::string lixo(4096, '\0');
    for (char& b : lixo)
        b = static_cast<char>(gerador() & 0xFF);
    lixo[0] = '\xFF'; // whatever follows, line 1 is no number
    casos.push_back({"lixo binário", lixo, 1});
    std::string grande(5 * 1024 * 1024, '\0');
    for (std::size_t i = 0; i < grande.size(); ++i)
        grande[i] = "0123456789\r \xE9\x01"[i % 14];
    casos.push_back({"5 MB de lixo", std::move(grande), 1});
    // A byte-order mark before anything else is no line of the file.
    casos.push_back(
        {"marca de ordem de bytes duplicada", "\xEF\xBB\xBF\xEF\xBB\xBF" + base.Bytes(), 1});
    return casos;
}

class Recusado : public ::testing::TestWithParam<Recusa> {};

// A refusal gives no partial layout; it must come with a reason and with the line where reading
// stopped.
TEST_P(Recusado, NaLinhaOndeParou) {
    const ResultadoLeitura lido = InterpretarConfiguracao(GetParam().bytes);
    EXPECT_FALSE(lido.layout.has_value());
    EXPECT_FALSE(lido.motivo.empty());
    EXPECT_EQ(lido.linhaErro, GetParam().linha);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, Recusado, ::testing::ValuesIn(recusas()),
                         NomeDoCaso::PeloNome());

// ---- What the operator reads under the refusal message: the line and the
// reason, with the values concerned, in Portuguese

struct Descricao {
    const char* nome;
    std::string bytes;
    std::string descricao;
};

// Fixes the full sentences, since the operator reads them as they are. Text quoted from the file
// is made presentable first: \xC9 appears as É, the control byte as '?', and 30 letters are
// shortened with an ellipsis. A field of blanks only counts as empty, and the wording follows the
// gender of each field's name.
std::vector<Descricao> descricoes() {
    return {
        {"grupos 11", grupos(11, {}), "Linha 4: o número de grupos (11) deve estar entre 1 e 10."},
        {"grupos 0", grupos(0, {}), "Linha 4: o número de grupos (0) deve estar entre 1 e 10."},
        {"lacuna entre grupos", grupos(2, {{"", 1, 5, 0, 1}, {"", 7, 8, 0, 1}}),
         "Linha 12: o grupo 2 começa na linha 7, mas deve começar na linha 6, logo após o "
         "fim do grupo 1."},
        {"primeiro grupo fora da linha 1", grupos(1, {{"", 2, 5, 0, 1}}),
         "Linha 7: o grupo 1 começa na linha 2, mas deve começar na linha 1."},
        {"grupo invertido", grupos(2, {{"", 1, 5, 0, 1}, {"", 6, 5, 0, 1}}),
         "Linha 13: o grupo 2 termina na linha 5, antes da sua linha inicial (6)."},
        {"grupo além da 90", grupos(2, {{"", 1, 50, 0, 1}, {"", 51, 91, 0, 1}}),
         "Linha 13: o grupo 2 termina na linha 91, além da última linha do cartão (90)."},
        {"porta não numérica", trocar(1, "COM1"),
         "Linha 1: a porta serial deve ser um número inteiro, não \"COM1\"."},
        {"tipo com acento e controle", trocar(9, "\xC9\x01um"),
         "Linha 9: o tipo do grupo 1 deve ser um número inteiro, não \"É?um\"."},
        {"texto longo cortado", trocar(7, std::string(30, 'x')),
         "Linha 7: a linha inicial do grupo 1 deve ser um número inteiro, não "
         "\"xxxxxxxxxxxxxxxxxxxx...\"."},
        {"linha de linhas vazia", trocar(3, ""),
         "Linha 3: o número de linhas está vazio; deve ser um número inteiro."},
        {"habilitado em branco", trocar(15, "  "),
         "Linha 15: a habilitação do grupo 2 está vazia; deve ser um número inteiro."},
        {"linha 2 vazia", trocar(2, ""), "Linha 2: a forma de leitura está vazia."},
        {"vazio", "", "Linha 1: o arquivo termina antes da porta serial."},
        {"truncado antes do primeiro nome", primeiras(5),
         "Linha 6: o arquivo termina antes do nome do grupo 1."},
        {"truncado num grupo", primeiras(12),
         "Linha 13: o arquivo termina antes da linha final do grupo 2."},
    };
}

class DescricaoDaRecusa : public ::testing::TestWithParam<Descricao> {};

// Goes through the real reader rather than a hand-made result, so it also covers the values the
// reader passes on to the message.
TEST_P(DescricaoDaRecusa, EmPortugues) {
    const ResultadoLeitura lido = InterpretarConfiguracao(GetParam().bytes);
    EXPECT_FALSE(lido.layout.has_value());
    EXPECT_EQ(DescreverRecusa(lido), GetParam().descricao);
}

INSTANTIATE_TEST_SUITE_P(Arquivos, DescricaoDaRecusa, ::testing::ValuesIn(descricoes()),
                         NomeDoCaso::PeloNome());

// Lets a caller ask for the description without checking first: after a successful read it is
// empty.
TEST(Formato, DescricaoVaziaQuandoLido) {
    const ResultadoLeitura lido = InterpretarConfiguracao(CfgTresGrupos().Bytes());
    ASSERT_TRUE(lido.layout.has_value()) << lido.motivo;
    EXPECT_TRUE(DescreverRecusa(lido).empty());
}

// ---- One line read as a 32-bit integer, or refused

// One line of the file read as a 32-bit integer, or refused.
struct Inteiro {
    const char* nome;
    // A view with its own length, so a row can include a zero byte. The literals it refers to live
    // as long as the program.
    std::string_view linha;
    // An empty optional means refused, which keeps a refusal distinct from a valid 0.
    std::optional<std::int32_t> valor;
};

constexpr std::int32_t Maximo = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t Minimo = std::numeric_limits<std::int32_t>::min();
// Readable name for a refusal in the table. From here on the plain name means this constant and
// hides the fixture class Recusado declared above, so tests on that fixture must stay before this
// line.
constexpr std::nullopt_t Recusado = std::nullopt;

// Only spaces and tabs around the number are skipped; a CR, a vertical tab or a zero byte refuses
// the line. Both 32-bit limits are accepted and their neighbours refused. 4294967297 is 2^32 + 1
// and would become 1 if cut to 32 bits, so it shows that the range is checked instead of wrapping.
constexpr std::array CasosInteiros{
    Inteiro{"0", "0", 0},
    Inteiro{"90", "90", 90},
    Inteiro{"-1", "-1", -1},
    Inteiro{"-0", "-0", 0},
    Inteiro{"zeros à esquerda", "007", 7},
    Inteiro{"brancos antes", "  12", 12},
    Inteiro{"brancos depois", "12  ", 12},
    Inteiro{"tabulações e sinal", "\t -90 \t", -90},
    Inteiro{"máximo", "2147483647", Maximo},
    Inteiro{"mínimo", "-2147483648", Minimo},
    Inteiro{"vazia", "", Recusado},
    Inteiro{"só brancos", " \t ", Recusado},
    Inteiro{"sinal +", "+1", Recusado},
    Inteiro{"só o sinal", "-", Recusado},
    Inteiro{"sinal duplo", "--1", Recusado},
    Inteiro{"branco depois do sinal", "- 1", Recusado},
    Inteiro{"branco no meio", "1 2", Recusado},
    Inteiro{"letra depois", "1a", Recusado},
    Inteiro{"letra antes", "a1", Recusado},
    Inteiro{"hexadecimal 0x", "0x1F", Recusado},
    Inteiro{"hexadecimal $", "$1F", Recusado},
    Inteiro{"decimal", "1.0", Recusado},
    Inteiro{"expoente", "1e3", Recusado},
    Inteiro{"acima de 32 bits", "2147483648", Recusado},
    Inteiro{"abaixo de 32 bits", "-2147483649", Recusado},
    Inteiro{"32 bits mais 1: não dá a volta", "4294967297", Recusado},
    Inteiro{"enorme", "99999999999999999999999", Recusado},
    Inteiro{"CR no fim", "1\r", Recusado},
    Inteiro{"tabulação vertical", "\v1", Recusado},
    Inteiro{"byte 0", std::string_view("1\0", 2), Recusado},
    Inteiro{"dígito de largura cheia", "\xEF\xBC\x91", Recusado},
};

class Inteiros : public ::testing::TestWithParam<Inteiro> {};

// Comparing the optionals covers both outcomes at once: whether the line was accepted and, if so,
// which value it gave.
TEST_P(Inteiros, De32Bits) {
    EXPECT_EQ(LerInteiro(GetParam().linha), GetParam().valor);
}

INSTANTIATE_TEST_SUITE_P(Limites, Inteiros, ::testing::ValuesIn(CasosInteiros),
                         NomeDoCaso::PeloNome());

} // namespace
