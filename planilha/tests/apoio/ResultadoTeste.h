/*
 * Fills ResultadoCorrecao objects field by field, without running any grading. Pequeno turns a
 * table of Cartao rows into graded cards and a flat list of answers, then adds an item analysis
 * and a summary worked out from those same cards, so changing one answer means recomputing the
 * rest by hand. Grande derives its questions and cards from their indexes by remainders, with a
 * fixed summary. Both store card texts through Guardar, since the cards hold views into memory the
 * result owns.
 */
#pragma once

// A grading result built by hand for the outputs' tests: small enough to
// check on paper, with every kind of cell the outputs draw (a registration
// number with leading zeros, a card not graded, wrong and unreadable answers,
// an annulled question, a class list, the review list).

#include "ResultadoCorrecao.h"

#include <cstring>
#include <string>
#include <string_view>

namespace ResultadoTeste {

// Copies a text into the result's own storage, as the grading keeps its cards' texts.
inline std::string_view Guardar(ResultadoCorrecao& r, std::string_view texto) {
    // The array starts zeroed, so the extra byte leaves the copy null-terminated.
    auto bloco = std::make_unique<char[]>(texto.size() + 1);
    std::memcpy(bloco.get(), texto.data(), texto.size());
    const std::string_view visto(bloco.get(), texto.size());
    // Moving the pointer hands over ownership but leaves the characters where they are, so visto
    // stays valid.
    r.textos.push_back(std::move(bloco));
    return visto;
}

// Rows of this type are initialised by position: reordering the fields would silently shift the
// numbers in Pequeno's table.
struct Cartao {
    std::string cartao, inscricao;
    std::vector<std::string> respostas; // one per answers' column after "erros"
    std::vector<Acerto> acertos;        // one per question, as the key above counts it
    bool corrigido;
    int certas, erradas, brancas, ilegiveis;
    double pontos, nota;
    int posicao;
    int turma;
};

// Three questions (A to D) on a card with a registration group; the third annulled.
// Card 1: 0012345, answers B D A, one wrong, grade 20/3; card 2: 0099999,
// not graded (repeated registration); card 3: 0054321, answers A ? and blank,
// one wrong and one read error, grade 10/3.
inline ResultadoCorrecao Pequeno() {
    ResultadoCorrecao r;
    r.colunasRespostas = {"cartao", "erros", "Inscrição", "Questões:1", "Questões:2", "Questões:3"};
    r.colunaInscricao = "Inscrição";
    r.colunasTurma = {"nome", "turma"};
    r.turma = {{"Ana Souza", "A"}, {"Bruno Lima", "B"}};
    r.versoes = {"1"};
    r.maximos = {2};
    r.escala = 10;
    r.aprovacao = 6;
    // The first three columns are the card, its errors and the registration number, so question q
    // sits at 3 + q.
    for (int q = 0; q < 3; ++q) {
        QuestaoCorrigida questao;
        questao.coluna = r.colunasRespostas[static_cast<std::size_t>(3 + q)];
        questao.indice = static_cast<std::size_t>(3 + q);
        questao.anulada = q == 2;
        questao.gabarito = {{q == 0 ? "B" : q == 1 ? "C" : "*"}};
        r.questoes.push_back(questao);
    }
    // The counts must agree with acertos. The annulled question is Certa whatever was marked: card
    // 3 left it blank, yet has certas 1 and brancas 0. The card not graded keeps every count at 0,
    // blanks included, and takes -1 as its turma.
    const Cartao cartoes[] = {
        {"1",
         "0012345",
         {"0012345", "B", "D", "A"},
         {Acerto::Certa, Acerto::Errada, Acerto::Certa},
         true,
         2,
         1,
         0,
         0,
         2,
         20.0 / 3,
         1,
         0},
        {"2",
         "0099999",
         {"0099999", "", "C", ""},
         {Acerto::NaoCorrigida, Acerto::NaoCorrigida, Acerto::NaoCorrigida},
         false,
         0,
         0,
         0,
         0,
         0,
         0,
         0,
         -1},
        {"3",
         "0054321",
         {"0054321", "A", "?", ""},
         {Acerto::Errada, Acerto::Ilegivel, Acerto::Certa},
         true,
         1,
         1,
         0,
         1,
         1,
         10.0 / 3,
         2,
         1},
    };
    for (const Cartao& c : cartoes) {
        NotaCartao n;
        n.cartao = Guardar(r, c.cartao);
        n.inscricao = Guardar(r, c.inscricao);
        n.turma = c.turma;
        n.versaoIndice = c.corrigido ? 0 : -1;
        n.corrigido = c.corrigido;
        n.certas = c.certas;
        n.erradas = c.erradas;
        n.brancas = c.brancas;
        n.ilegiveis = c.ilegiveis;
        // Raw hits leave out the annulled question: card 1 has 2 - 1 = 1, card 3 has 1 - 1 = 0.
        n.acertosBrutos = c.certas - (c.acertos[2] == Acerto::Certa ? 1 : 0);
        n.pontos = c.pontos;
        n.nota = c.nota;
        // Left at its default on a card not graded. Against the pass mark of 6, card 1 passes with
        // 6.67 and card 3 fails with 3.33, hence one approval in the summary.
        if (c.corrigido)
            n.aprovado = c.nota >= *r.aprovacao;
        n.posicao = c.posicao;
        r.cartoes.push_back(n);
        // Answers go into one flat list, four per card starting with the registration number, so
        // column k of the card at place i is at i * 4 + k.
        for (const std::string& v : c.respostas)
            r.respostas.push_back(Guardar(r, v));
    }
    r.MontarChaves();
    r.revisao = {{"2", "0099999", "inscrição repetida"},
                 {"3", "0054321", "erro de leitura"},
                 {"", "0077777", "ausente"}};
    // Shares are over the two graded cards: card 3 marked A and card 1 marked B, 0.5 each. The
    // next figure matches those cards' raw hits, 0 and 1, and is empty where nobody chose the
    // option; the flag marks the key.
    AnaliseItem q1{"Questões:1", false, 0.5, std::nullopt, 1.0, {}, {"revisar gabarito"}};
    q1.categorias = {{"A", 0.5, 0, false},
                     {"B", 0.5, 1, true},
                     {"C", 0, std::nullopt, false},
                     {"D", 0, std::nullopt, false},
                     {"branco", 0, std::nullopt, false},
                     {"várias", 0, std::nullopt, false},
                     {"ilegível", 0, std::nullopt, false}};
    AnaliseItem q2{"Questões:2", false, 0.0, std::nullopt, 0.0, {}, {"difícil"}};
    q2.categorias = {{"A", 0, std::nullopt, false},      {"B", 0, std::nullopt, false},
                     {"C", 0, std::nullopt, true},       {"D", 0.5, 1, false},
                     {"branco", 0, std::nullopt, false}, {"várias", 0, std::nullopt, false},
                     {"ilegível", 0.5, 0, false}};
    AnaliseItem q3{"Questões:3", true, std::nullopt, std::nullopt, std::nullopt, {}, {}};
    r.itens = {q1, q2, q3};
    // The annulled question is not counted in questoes. The grades 20/3 and 10/3 average 5 and
    // each lies 5/3 from it, so the deviation, dividing by 2 cards, is 5/3.
    r.resumo.cartoes = 3;
    r.resumo.corrigidos = 2;
    r.resumo.questoes = 2;
    r.resumo.aprovados = 1;
    r.resumo.revisar = 3;
    r.resumo.media = 5;
    r.resumo.minimo = 10.0 / 3;
    r.resumo.maximo = 20.0 / 3;
    r.resumo.mediana = 5;
    r.resumo.desvio = 5.0 / 3;
    r.resumo.semEstatisticas =
        "Estatísticas dos itens omitidas: menos de 10 cartões corrigidos (2).";
    return r;
}

// Many graded cards and questions: the report's pages run over.
inline ResultadoCorrecao Grande(int questoes, int cartoes) {
    // questoes must be at least 1, as each grade is divided by it. No answers are stored, only
    // their column names.
    ResultadoCorrecao r;
    r.colunasRespostas = {"cartao", "erros"};
    r.versoes = {"1"};
    r.maximos = {static_cast<double>(questoes)};
    r.escala = 10;
    const char opcoes[] = "ABCDE";
    for (int q = 0; q < questoes; ++q) {
        const std::string nome = "Questões:" + std::to_string(q + 1);
        r.colunasRespostas.push_back(nome);
        QuestaoCorrigida questao;
        questao.coluna = nome;
        questao.indice = static_cast<std::size_t>(q + 2);
        questao.gabarito = {{std::string(1, opcoes[q % 5])}};
        r.questoes.push_back(questao);
        AnaliseItem item;
        item.coluna = nome;
        // Cycles every seven questions from 0.2 to 0.8.
        item.p = 0.2 + 0.6 * (q % 7) / 6.0;
        item.rpb = 0.05 * (q % 9) - 0.05;
        item.d27 = 0.1 * (q % 5);
        // The key takes p, and the four other options and the blank (1 - p) / 5 each, so the
        // shares add up to 1: with p = 0.2, 0.2 + 5 * 0.16.
        for (int o = 0; o < 5; ++o)
            item.categorias.push_back({std::string(1, opcoes[o]),
                                       o == q % 5 ? *item.p : (1 - *item.p) / 5, 5.0 + o,
                                       o == q % 5});
        item.categorias.push_back({"branco", (1 - *item.p) / 5, std::nullopt, false});
        item.categorias.push_back({"várias", 0, std::nullopt, false});
        item.categorias.push_back({"ilegível", 0, std::nullopt, false});
        if (*item.p >= 0.85)
            item.sinais.push_back("fácil");
        if (*item.rpb < 0.10)
            item.sinais.push_back("discrimina pouco");
        r.itens.push_back(item);
    }
    for (int c = 0; c < cartoes; ++c) {
        NotaCartao n;
        n.cartao = Guardar(r, std::to_string(c + 1));
        n.corrigido = true;
        n.versaoIndice = 0;
        // The remainder keeps hits between 0 and questoes: with 9 questions, the cards get 0, 7,
        // 4, 1, 8 and so on.
        n.certas = (c * 7) % (questoes + 1);
        n.acertosBrutos = n.certas;
        n.pontos = n.certas;
        n.nota = 10.0 * n.certas / questoes;
        n.posicao = 1;
        r.cartoes.push_back(n);
    }
    r.resumo.cartoes = cartoes;
    r.resumo.corrigidos = cartoes;
    r.resumo.questoes = questoes;
    // Fixed figures, not computed from the cards above, so they need not match them.
    r.resumo.media = 5.25;
    r.resumo.desvio = 2.5;
    r.resumo.mediana = 5;
    r.resumo.minimo = 0;
    r.resumo.maximo = 10;
    r.resumo.kr20 = 0.8123;
    r.resumo.epm = 1.234;
    return r;
}

} // namespace ResultadoTeste
