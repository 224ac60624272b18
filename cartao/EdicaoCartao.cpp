#include "EdicaoCartao.h"

#include "TiposGrupo.h"

#include <algorithm>
#include <cstdint>

using ConstantesCartao::Colunas;
using ConstantesCartao::MaxLinhas;

namespace {

const TGrupo GrupoLivre{std::string(), 0, 0, 0, true};

int contagem(const LayoutArquivo& l) {
    return std::clamp<int>(l.NumGrupos, 1, MaxGrupos);
}

// A group's lines read again, its hand masks gone; a disabled group stays
// wholly masked, as its panel says.
void redefinirMascara(LayoutArquivo& l, int k) {
    const TGrupo& g = l.Grupos[static_cast<std::size_t>(k)];
    l.Mascara.DefinirLinhas(g.LinhaInicial, g.LinhaFinal, g.Habilitado ? '0' : '1');
}

// What every redraw of the picture does to the mask: the lines past the
// card's end are read, each group's label and spare columns are masked (a
// type outside the table masks nothing), and the line count is the last
// group's end.
void regrasDaFigura(LayoutArquivo& l) {
    const int n = contagem(l);
    l.Mascara.DefinirLinhas(std::int64_t{l.Grupos[static_cast<std::size_t>(n)].LinhaFinal} + 1,
                            MaxLinhas, '0');
    for (int k = 1; k <= n; ++k) {
        const TGrupo& g = l.Grupos[static_cast<std::size_t>(k)];
        const TiposGrupo::Tipo* tipo = TiposGrupo::Buscar(g.Tipo);
        if (!tipo)
            continue;
        for (int r = std::max(g.LinhaInicial, 1); r <= std::min(g.LinhaFinal, MaxLinhas); ++r)
            for (int c = 1; c <= Colunas; ++c) {
                const char papel = tipo->papel(c);
                if (papel == TiposGrupo::Rotulo || papel == TiposGrupo::Forcada)
                    l.Mascara.Celula(r, c) = '1';
            }
    }
    l.NumLinhas = l.Grupos[static_cast<std::size_t>(n)].LinhaFinal;
}

} // namespace

EdicaoCartao::EdicaoCartao() {
    Estado inicio;
    inicio.layout.PortaSerial = 1;
    inicio.layout.FormaLeitura = 'B';
    inicio.layout.Mascara.Preencher('0');
    for (int k = 1; k <= MaxGrupos; ++k)
        inicio.layout.Grupos[static_cast<std::size_t>(k)] = GrupoLivre;
    inicio.layout = CartaoPadrao(inicio.layout);
    regrasDaFigura(inicio.layout);
    Reiniciar(std::move(inicio));
}

void EdicaoCartao::Reiniciar(Estado estado) {
    historico_.assign(1, std::move(estado));
    indice_ = 0;
    indiceSalvo_ = 0;
    alteradoSemMudanca_ = false;
    nomeAberto_ = false;
}

int EdicaoCartao::MaximoLinhaFinal() const {
    return GrupoEmFoco() - NumGrupos() + MaxLinhas;
}

bool EdicaoCartao::Alterado() const {
    return alteradoSemMudanca_ || static_cast<std::ptrdiff_t>(indice_) != indiceSalvo_;
}

template <class Mudanca> bool EdicaoCartao::Editar(Mudanca&& mudanca, bool redesenha) {
    if (redesenha)
        Redesenhar();
    Estado novo = atual();
    mudanca(novo);
    if (redesenha)
        regrasDaFigura(novo.layout);
    if (novo == atual())
        return false;
    historico_.resize(indice_ + 1); // a new step drops the steps undone
    historico_.push_back(std::move(novo));
    ++indice_;
    nomeAberto_ = false;
    if (historico_.size() > MaxDesfazer + 1) {
        historico_.erase(historico_.begin());
        --indice_;
        indiceSalvo_ = indiceSalvo_ > 0 ? indiceSalvo_ - 1 : -1;
    }
    return true;
}

void EdicaoCartao::Redesenhar() {
    regrasDaFigura(atual().layout);
}

void EdicaoCartao::DefinirNumGrupos(int m) {
    alteradoSemMudanca_ = true; // also when a new group is refused
    m = std::clamp(m, 1, MaxGrupos);
    Editar(
        [m](Estado& e) {
            LayoutArquivo& l = e.layout;
            vet& g = l.Grupos;
            const int antigo = contagem(l);
            // One group per step, while the last one leaves a line for it.
            for (int k = antigo + 1; k <= m && g[k - 1].LinhaFinal < MaxLinhas; ++k) {
                const std::int32_t linha = g[k - 1].LinhaFinal + 1;
                g[k] = TGrupo{std::string(), linha, linha, g[k - 1].Tipo, true};
                l.NumGrupos = k;
            }
            if (m < antigo) {
                for (int k = antigo; k > m; --k)
                    g[k] = GrupoLivre; // nothing of a removed group remains
                l.NumGrupos = m;
                e.foco = std::min(e.foco, m); // the focus moves to the new last group
            }
        },
        true);
}

void EdicaoCartao::FocarGrupo(int f) {
    nomeAberto_ = false;
    Redesenhar();
    atual().foco = std::clamp(f, 1, NumGrupos()); // showing another group is no edit
}

void EdicaoCartao::DefinirLinhaFinal(int v) {
    alteradoSemMudanca_ = true; // also when the line stays
    const int maximo = MaximoLinhaFinal();
    Editar(
        [v, maximo](Estado& e) {
            LayoutArquivo& l = e.layout;
            vet& g = l.Grupos;
            const int f = e.foco;
            const int n = contagem(l);
            g[f].LinhaFinal = std::clamp(v, g[f].LinhaInicial, std::max(maximo, g[f].LinhaInicial));
            // A shorter group hands its lines to the next one; a longer one
            // takes them, pushing one-line groups down.
            for (int i = f; i < n; ++i) {
                g[i + 1].LinhaInicial = g[i].LinhaFinal + 1;
                if (g[i + 1].LinhaInicial > g[i + 1].LinhaFinal)
                    g[i + 1].LinhaFinal = g[i + 1].LinhaInicial;
            }
            // The groups from f on lose their hand masks, unless f is the last
            // group; a disabled last group still masks the line it may have gained.
            for (int k = f; k <= n; ++k)
                if (f != n || !g[k].Habilitado)
                    redefinirMascara(l, k);
        },
        true);
}

void EdicaoCartao::DefinirTipo(int tipo) {
    if (tipo < 0 || tipo > MaxTipo || tipo == Grupo(GrupoEmFoco()).Tipo)
        return;
    alteradoSemMudanca_ = true;
    Editar(
        [tipo](Estado& e) {
            e.layout.Grupos[e.foco].Tipo = tipo;
            redefinirMascara(e.layout, e.foco);
        },
        true);
}

void EdicaoCartao::DefinirHabilitado(bool habilitado) {
    if (habilitado == Grupo(GrupoEmFoco()).Habilitado)
        return;
    alteradoSemMudanca_ = true;
    Editar(
        [habilitado](Estado& e) {
            // Enabling reads every cell again: hand masks of the group are lost.
            e.layout.Grupos[e.foco].Habilitado = habilitado;
            redefinirMascara(e.layout, e.foco);
        },
        true);
}

void EdicaoCartao::DefinirNome(std::string nome) {
    // A name is one line of the file.
    std::replace(nome.begin(), nome.end(), '\r', ' ');
    std::replace(nome.begin(), nome.end(), '\n', ' ');
    const int f = GrupoEmFoco();
    if (nomeAberto_ && indice_ > 0 && static_cast<std::ptrdiff_t>(indice_) != indiceSalvo_) {
        // The same run of keys: the top step follows the field.
        atual().layout.Grupos[f].Nome = std::move(nome);
        if (atual() == historico_[indice_ - 1]) { // typed back to what it was
            historico_.pop_back();
            --indice_;
            nomeAberto_ = false;
        }
        return;
    }
    const bool mudou = Editar([&nome](Estado& e) { e.layout.Grupos[e.foco].Nome = nome; }, false);
    nomeAberto_ = mudou;
}

void EdicaoCartao::TerminarNome() {
    nomeAberto_ = false;
}

void EdicaoCartao::DefinirDigitoVerificador(int digito) {
    if (digito < -1 || digito > MaxDigitoVerificador)
        return;
    alteradoSemMudanca_ = alteradoSemMudanca_ || digito != Layout().DigitoVerificador;
    Editar([digito](Estado& e) { e.layout.DigitoVerificador = digito; }, false);
}

void EdicaoCartao::DefinirPortaSerial(int porta) {
    if (porta < ConstantesCartao::PortaMinima || porta > ConstantesCartao::PortaMaxima)
        return;
    alteradoSemMudanca_ = alteradoSemMudanca_ || porta != Layout().PortaSerial;
    Editar([porta](Estado& e) { e.layout.PortaSerial = porta; }, false);
}

void EdicaoCartao::DefinirFormaLeitura(char forma) {
    if (forma != 'U' && forma != 'B')
        return;
    alteradoSemMudanca_ = alteradoSemMudanca_ || forma != Layout().FormaLeitura;
    Editar([forma](Estado& e) { e.layout.FormaLeitura = forma; }, false);
}

void EdicaoCartao::MascaraManual(bool ligada) {
    alteradoSemMudanca_ = true;
    nomeAberto_ = false;
    if (!ligada)
        Redesenhar();
}

bool EdicaoCartao::AlternarCelula(int r, int c) {
    if (r < 1 || r > MaxLinhas || c < 1 || c > Colunas)
        return false;
    const LayoutArquivo& l = Layout();
    bool noGrupo = false;
    for (int k = 1; k <= contagem(l); ++k) {
        const TGrupo& g = l.Grupos[static_cast<std::size_t>(k)];
        noGrupo = noGrupo || (g.Habilitado && r >= g.LinhaInicial && r <= g.LinhaFinal);
    }
    const char valor = l.Mascara.Celula(r, c);
    if (!noGrupo || (valor != '0' && valor != '1'))
        return false;
    return Editar(
        [r, c, valor](Estado& e) { e.layout.Mascara.Celula(r, c) = valor == '0' ? '1' : '0'; },
        false);
}

void EdicaoCartao::Novo() {
    Estado novo{CartaoPadrao(Layout()), 1}; // the reader's settings stay
    novo.layout.Mascara.Preencher('0');
    regrasDaFigura(novo.layout);
    Reiniciar(std::move(novo));
}

void EdicaoCartao::Carregar(const LayoutArquivo& layout) {
    Estado novo{Layout(), 1};
    LayoutArquivo& l = novo.layout;
    l.PortaSerial = layout.PortaSerial;
    l.FormaLeitura = layout.FormaLeitura;
    l.NumLinhas = layout.NumLinhas;
    l.NumGrupos = layout.NumGrupos;
    l.DigitoVerificador = layout.DigitoVerificador;
    for (int k = 1; k <= contagem(layout); ++k)
        l.Grupos[static_cast<std::size_t>(k)] = layout.Grupos[static_cast<std::size_t>(k)];
    l.Mascara = layout.Mascara;
    regrasDaFigura(l);
    Reiniciar(std::move(novo));
}

void EdicaoCartao::Salvo() {
    indiceSalvo_ = static_cast<std::ptrdiff_t>(indice_);
    alteradoSemMudanca_ = false;
    nomeAberto_ = false;
}

bool EdicaoCartao::Desfazer() {
    if (!PodeDesfazer())
        return false;
    --indice_;
    alteradoSemMudanca_ = false;
    nomeAberto_ = false;
    Redesenhar();
    return true;
}

bool EdicaoCartao::Refazer() {
    if (!PodeRefazer())
        return false;
    ++indice_;
    alteradoSemMudanca_ = false;
    nomeAberto_ = false;
    Redesenhar();
    return true;
}
