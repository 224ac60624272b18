// The test program's controls, each declared once: kind, name, parent,
// place, text, hint, face and Tab position. The places are the product's;
// the rows go in creation order, which is also the stacking order.

#include "TesteForm.h"

#include "ImagemCartao.h"
#include "KitJanela.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStatusBar>

using namespace Qt::Literals::StringLiterals;
using KitJanela::Controle;
using KitJanela::Membro;
using KitJanela::Tipo;
using F = TTesteForm;
using Glifo = Figuras::Glifo;

// Hands out the window's controls as data: each row ties a member of the form, through a pointer
// to member, to the values that describe it. A misspelt member stops the build, but a misspelt
// parent is only a string and compiles. A parent's row stands before its children's: GroupBox1,
// then GrpSerial, then CBSerial. Places count from the parent's corner, so CBSerial at 8, 32
// inside GrpSerial at 18, 28 inside GroupBox1 at 32, 144 lands at 58, 204 of the form. Rows
// without a parent count from the form itself.
std::span<const Controle> TTesteForm::Controles() {
    // Static because the span returned only points here: a plain local array would be gone when
    // the caller read it. It is built once, on the first call, and later calls see the same rows.
    // Designated initializers must keep the field order of Controle, and a field left out takes
    // its default. Tab positions run from 1 to 14 without gaps and do not follow the rows:
    // CBSerial comes before both radio groups yet is 3, after their 1 and 2, and ScrollBox1 is 14
    // though BitZerar, further down, is 12. A new stop in the middle means renumbering those after
    // it.
    static const Controle tabela[] = {
        // The banner at the top.
        {.membro = Membro<&F::Image2>,
         .tipo = Tipo::Logotipo,
         .nome = "Image2",
         .lugar = {128, 8, 385, 65}},
        {.membro = Membro<&F::StaticText1>,
         .tipo = Tipo::NomePrograma,
         .nome = "StaticText1",
         .lugar = {8, 24, 113, 36},
         .texto = u"Probel"_s},
        {.membro = Membro<&F::StaticText3>,
         .tipo = Tipo::Faixa,
         .nome = "StaticText3",
         .lugar = {11, 85, 505, 26},
         .texto = u"Orvale - 2006 - www.orvale.com.br"_s},
        {.membro = Membro<&F::StaticText2>,
         .tipo = Tipo::Faixa,
         .nome = "StaticText2",
         .lugar = {64, 112, 381, 26},
         .texto = u"Programa de Teste da Vexa800® - Versão 1.0"_s},

        // The reader's configuration. The group box's bold caption does not
        // spread to its controls, which have their own face.
        {.membro = Membro<&F::GroupBox1>,
         .tipo = Tipo::Caixa,
         .nome = "GroupBox1",
         .lugar = {32, 144, 449, 225},
         .texto = u"Configuração da Leitora: "_s,
         .negrito = true},
        {.membro = Membro<&F::GrpSerial>,
         .tipo = Tipo::Caixa,
         .nome = "GrpSerial",
         .pai = "GroupBox1",
         .lugar = {18, 28, 105, 101},
         .texto = u"Porta Serial:"_s},
        {.membro = Membro<&F::CBSerial>,
         .tipo = Tipo::Lista,
         .nome = "CBSerial",
         .pai = "GrpSerial",
         .lugar = {8, 32, 81, 22},
         .ordemTab = 3,
         .pixels = 0},
        {.membro = Membro<&F::Label1>,
         .tipo = Tipo::Rotulo,
         .nome = "Label1",
         .pai = "GroupBox1",
         .lugar = {144, 144, 115, 16},
         .texto = u"Número de Linhas :"_s},
        {.membro = Membro<&F::SpeStrobe>,
         .tipo = Tipo::Numero,
         .nome = "SpeStrobe",
         .pai = "GroupBox1",
         .lugar = {280, 136, 41, 26},
         .ordemTab = 4},

        // The radio groups and the two upper buttons lie over GroupBox1 but
        // belong to the form.
        {.membro = Membro<&F::RdgLeitura>,
         .tipo = Tipo::Radio,
         .nome = "RdgLeitura",
         .lugar = {179, 172, 126, 101},
         .texto = u"Forma de leitura :"_s,
         .dica = KitJanela::DicaFormaLeitura,
         .ordemTab = 1,
         .itens = {u"&Unidirecional"_s, u"&Bidirecional"_s},
         .lugaresItens = {{8, 27, 110, 18}, {8, 67, 110, 18}}},
        {.membro = Membro<&F::RdgFormato>,
         .tipo = Tipo::Radio,
         .nome = "RdgFormato",
         .lugar = {323, 172, 134, 101},
         .texto = u"Formato do Cartão :"_s,
         .dica = u"Livre: Cartão com qualquer número de linhas - Customizado: Cartão com "
                 u"número de linhas fixo"_s,
         .ordemTab = 2,
         .itens = {u"&Livre"_s, u"&Customizado"_s},
         .lugaresItens = {{8, 27, 118, 18}, {8, 67, 118, 18}}},
        {.membro = Membro<&F::BitBtn1>,
         .tipo = Tipo::Botao,
         .nome = "BitBtn1",
         .lugar = {72, 320, 169, 33},
         .texto = u"&Enviar Configuração"_s,
         .dica = u"Após configurar a leitura, pressione Enviar Configuração para prosseguir"_s,
         .ordemTab = 5,
         .glifo = Glifo::Ok},
        {.membro = Membro<&F::BitBtn2>,
         .tipo = Tipo::Botao,
         .nome = "BitBtn2",
         .lugar = {264, 320, 177, 33},
         .texto = u"&Ajuda"_s,
         .dica = u"Ajuda para testar a leitora"_s,
         .ordemTab = 6,
         .glifo = Glifo::Ajuda},

        // Reading.
        {.membro = Membro<&F::Bevel1>,
         .tipo = Tipo::Moldura,
         .nome = "Bevel1",
         .lugar = {32, 376, 449, 50}},
        {.membro = Membro<&F::BitBtn3>,
         .tipo = Tipo::Botao,
         .nome = "BitBtn3",
         .lugar = {56, 384, 121, 33},
         .texto = u"&Iniciar Leitura"_s,
         .dica = u"Inicia o processo de leitura dos cartões, Led verde da leitora acende"_s,
         .ordemTab = 7,
         .glifo = Glifo::Todos},
        {.membro = Membro<&F::BitBtn4>,
         .tipo = Tipo::Botao,
         .nome = "BitBtn4",
         .lugar = {200, 384, 121, 33},
         .texto = u"&Parar Leitura"_s,
         .dica = u"Pára o processo de leitura dos cartões, Led verde da leitora apaga"_s,
         .ordemTab = 8,
         .glifo = Glifo::Cancelar},
        {.membro = Membro<&F::BitBtn5>,
         .tipo = Tipo::Botao,
         .nome = "BitBtn5",
         .lugar = {343, 384, 106, 33},
         .texto = u"&Sair"_s,
         .dica = u"Encerra a comunicação com a leitora e fecha o programa"_s,
         .ordemTab = 9,
         .glifo = Glifo::Sair},

        // Counters.
        {.membro = Membro<&F::Bevel2>,
         .tipo = Tipo::Moldura,
         .nome = "Bevel2",
         .lugar = {32, 432, 449, 89}},
        {.membro = Membro<&F::Label2>,
         .tipo = Tipo::Rotulo,
         .nome = "Label2",
         .lugar = {88, 448, 159, 16},
         .texto = u"Número de Cartões Lidos :"_s},
        {.membro = Membro<&F::Edit2>,
         .tipo = Tipo::Visor,
         .nome = "Edit2",
         .lugar = {312, 448, 57, 28},
         .texto = u"0"_s,
         .dica = u"Número de cartões lidos pela leitora"_s,
         .ordemTab = 10,
         .pixels = 16},
        {.membro = Membro<&F::Label3>,
         .tipo = Tipo::Rotulo,
         .nome = "Label3",
         .lugar = {88, 480, 216, 16},
         .texto = u"Número de Cartões Lidos com Erro :"_s},
        {.membro = Membro<&F::Edit3>,
         .tipo = Tipo::Visor,
         .nome = "Edit3",
         .lugar = {312, 480, 57, 28},
         .texto = u"0"_s,
         .dica = u"Número de cartões lidos que apresentaram erro de leitora"_s,
         .ordemTab = 11,
         .pixels = 16},
        {.membro = Membro<&F::StatusBar1>,
         .tipo = Tipo::BarraStatus,
         .nome = "StatusBar1",
         .lugar = {32, 528, 449, 23}},

        // The card read, at the right.
        {.membro = Membro<&F::ScrollBox1>,
         .tipo = Tipo::AreaCartao,
         .nome = "ScrollBox1",
         .lugar = {533, 0, 261, 545},
         .ordemTab = 14},
        {.membro = Membro<&F::ImgCartao>,
         .tipo = Tipo::ImagemCartao,
         .nome = "ImgCartao",
         .pai = "ScrollBox1",
         .lugar = {0, 0, 240, 850}},

        // Added later where the form had room: zeroing beside the counters,
        // the card's number below the picture, the last card with error below
        // the status bar, beside the picture.
        {.membro = Membro<&F::BitZerar>,
         .tipo = Tipo::BotaoSimples,
         .nome = "BitZerar",
         .lugar = {384, 462, 89, 33},
         .texto = u"&Zerar"_s,
         .dica = u"Zera os contadores; a numeração dos cartões recomeça em 1"_s,
         .ordemTab = 12},
        {.membro = Membro<&F::LblCartao>,
         .tipo = Tipo::Rotulo,
         .nome = "LblCartao",
         .lugar = {533, 551, 261, 16}},
        {.membro = Membro<&F::BitMostrarErro>,
         .tipo = Tipo::BotaoSimples,
         .nome = "BitMostrarErro",
         .lugar = {322, 556, 159, 30},
         .texto = u"&Mostrar último com erro"_s,
         .dica = u"Mostra de novo o último cartão contado com erro"_s,
         .ordemTab = 13},
    };
    // The array converts to a span that takes its length from the array type, so a row added or
    // removed above changes the count with nothing else to update. No row is copied: the caller
    // gets a read-only view, valid until the statics are destroyed at program exit. Row order is
    // part of the result. RdgLeitura at 179, 172 lies within GroupBox1, which covers 32 to 481
    // across and 144 to 369 down, and both belong to the form; moved before GroupBox1, its row
    // would put the radio group underneath the box. The frames Bevel1 and Bevel2 likewise precede
    // what they surround.
    return tabela;
}
