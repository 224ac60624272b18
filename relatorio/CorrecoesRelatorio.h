#pragma once

// What an operator changed in the answers before they were graded, for the
// report's last pages: each correction and each card set aside, as data (the
// report knows nothing of where they were kept). Plain C++.

#include <string>
#include <vector>

struct CorrecaoRelatada {
    std::string cartao;
    std::string inscricao; // empty when not known
    std::string item;
    std::string lido;
    std::string novo;
    std::string quando;
};

struct DescarteRelatado {
    std::string cartao;
    std::string inscricao; // empty when not known
    std::string motivo;
    std::string quando;
};

struct CorrecoesRelatorio {
    std::vector<CorrecaoRelatada> correcoes;
    std::vector<DescarteRelatado> descartes;
    bool Vazio() const { return correcoes.empty() && descartes.empty(); }
};
