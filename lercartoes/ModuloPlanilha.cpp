// The workbook module: what lercartoes asks of libxlsxwriter, behind one table.
#include "Modulos.h"

#include "PlanilhaNotas.h"
#include "PlanilhaRespostas.h"

namespace {
std::unique_ptr<PlanilhaRespostas> nova() {
    return std::make_unique<PlanilhaRespostas>();
}
constexpr ModuloPlanilha Tabela{nova, GravarPlanilhaNotas};
} // namespace

LERCARTOES_MODULO const void* lercartoes_planilha() {
    return &Tabela;
}
