// The workbook module: what lercartoes asks of libxlsxwriter, behind one table.
#include "Modulos.h"

#include "PlanilhaNotas.h"
#include "PlanilhaRespostas.h"

namespace {
constexpr ModuloPlanilha Tabela{NovaPlanilhaRespostas, GravarPlanilhaNotas};
} // namespace

LERCARTOES_MODULO const void* lercartoes_planilha() {
    return &Tabela;
}
