# Runs one case of lercartoes/tests/casos/ and compares what the program left
# with what the case expects. A case folder holds:
#   comando             one lercartoes command line per line, run in order in a
#                       fresh folder (later lines may read what earlier ones
#                       wrote); "#" starts a comment line; @EXEMPLO@ is
#                       docs/exemplo.
#   entrada/            files copied into that folder first (optional).
#   esperado/saida      standard output of all the lines, in order;
#   esperado/erros      standard error likewise (@EXEMPLO@ for docs/exemplo);
#   esperado/codigo     the exit codes, one a line;
#   esperado/arquivos/  every file the lines must write: a file is compared
#                       byte for byte; a folder named after a workbook holds
#                       its parts, each compared but docProps/core.xml (the
#                       time it was made); a folder named after a PDF holds
#                       pdfinfo.txt (its pages and page size) and
#                       pdftotext.txt (pdftotext -layout of it).
# In every text compared, today's date (dd/mm/yyyy, as the report prints the
# day of the grading) reads @HOJE@.
# Usage: cmake -DLERCARTOES=exe -DCASO=folder -DTRABALHO=folder -DEXEMPLO=folder
#              [-DPDFINFO=exe -DPDFTOTEXT=exe] [-DREGRAVAR=ON] -P ExecutarCaso.cmake
# REGRAVAR=ON writes what the program left as the expected files instead:
# read the differences (git diff) before committing them.
cmake_minimum_required(VERSION 3.18)

set(falhas "")
macro(falha texto)
  string(APPEND falhas "  ${texto}\n")
endmacro()

string(TIMESTAMP hoje "%d/%m/%Y")

# Compares a text the program made with an expected file, or writes it.
function(conferir_texto texto esperado nome)
  string(REPLACE "${hoje}" "@HOJE@" texto "${texto}")
  if(REGRAVAR)
    file(WRITE ${esperado} "${texto}")
    return()
  endif()
  file(WRITE ${TRABALHO}/_obtido/${nome} "${texto}")
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${esperado} ${TRABALHO}/_obtido/${nome}
                  RESULT_VARIABLE diferente)
  if(diferente)
    set(falhas "${falhas}  ${nome} differs: diff ${esperado} ${TRABALHO}/_obtido/${nome}\n"
        PARENT_SCOPE)
  endif()
endfunction()

file(REMOVE_RECURSE ${TRABALHO})
file(MAKE_DIRECTORY ${TRABALHO}/pasta ${TRABALHO}/_obtido)
set(pasta ${TRABALHO}/pasta)
if(IS_DIRECTORY ${CASO}/entrada)
  file(COPY ${CASO}/entrada/ DESTINATION ${pasta})
endif()
file(GLOB entradas RELATIVE ${pasta} ${pasta}/*)

# The command lines, each run with its own output and error kept.
file(STRINGS ${CASO}/comando linhas ENCODING UTF-8)
set(saida "")
set(erros "")
set(codigos "")
foreach(linha IN LISTS linhas)
  if(linha MATCHES "^#" OR linha STREQUAL "")
    continue()
  endif()
  string(REPLACE "@EXEMPLO@" "${EXEMPLO}" linha "${linha}")
  separate_arguments(argumentos UNIX_COMMAND "${linha}")
  execute_process(COMMAND ${LERCARTOES} ${argumentos} WORKING_DIRECTORY ${pasta}
                  OUTPUT_VARIABLE uma_saida ERROR_VARIABLE uns_erros RESULT_VARIABLE codigo)
  string(APPEND saida "${uma_saida}")
  string(APPEND erros "${uns_erros}")
  string(APPEND codigos "${codigo}\n")
endforeach()
string(REPLACE "${EXEMPLO}" "@EXEMPLO@" erros "${erros}")
conferir_texto("${saida}" ${CASO}/esperado/saida saida)
conferir_texto("${erros}" ${CASO}/esperado/erros erros)
conferir_texto("${codigos}" ${CASO}/esperado/codigo codigo)

# The files written: each expected, each as expected.
set(esperados ${CASO}/esperado/arquivos)
file(GLOB escritos RELATIVE ${pasta} ${pasta}/*)
list(REMOVE_ITEM escritos ${entradas})
if(REGRAVAR)
  file(REMOVE_RECURSE ${esperados})
  file(MAKE_DIRECTORY ${esperados})
endif()
file(GLOB previstos RELATIVE ${esperados} ${esperados}/*)
foreach(nome IN LISTS previstos)
  if(NOT nome IN_LIST escritos)
    falha("${nome} was not written")
  endif()
endforeach()
foreach(nome IN LISTS escritos)
  set(obtido ${pasta}/${nome})
  set(esperado ${esperados}/${nome})
  if(NOT REGRAVAR AND NOT EXISTS ${esperado})
    falha("${nome} was written, not expected")
  elseif(nome MATCHES "\\.xlsx$")
    file(ARCHIVE_EXTRACT INPUT ${obtido} DESTINATION ${TRABALHO}/_partes/${nome})
    file(REMOVE ${TRABALHO}/_partes/${nome}/docProps/core.xml)
    if(REGRAVAR)
      file(COPY ${TRABALHO}/_partes/${nome}/ DESTINATION ${esperado})
      continue()
    endif()
    file(GLOB_RECURSE partes RELATIVE ${TRABALHO}/_partes/${nome} ${TRABALHO}/_partes/${nome}/*)
    file(GLOB_RECURSE partes_previstas RELATIVE ${esperado} ${esperado}/*)
    list(SORT partes)
    list(SORT partes_previstas)
    if(NOT partes STREQUAL partes_previstas)
      falha("${nome} has the parts ${partes}, not ${partes_previstas}")
    endif()
    foreach(parte IN LISTS partes_previstas)
      execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${esperado}/${parte}
                              ${TRABALHO}/_partes/${nome}/${parte} RESULT_VARIABLE diferente)
      if(diferente)
        falha("${nome}: part ${parte} differs (${TRABALHO}/_partes/${nome}/${parte})")
      endif()
    endforeach()
  elseif(nome MATCHES "\\.pdf$")
    if(NOT PDFINFO OR NOT PDFTOTEXT)
      message(FATAL_ERROR "${nome}: pdfinfo and pdftotext (poppler-utils) are needed")
    endif()
    execute_process(COMMAND ${PDFINFO} ${obtido} OUTPUT_VARIABLE info RESULT_VARIABLE codigo)
    if(codigo)
      falha("pdfinfo does not open ${nome}")
    endif()
    string(REGEX MATCHALL "(Pages|Page size):[^\n]*\n" info "${info}")
    string(JOIN "" info ${info})
    execute_process(COMMAND ${PDFTOTEXT} -layout ${obtido} - OUTPUT_VARIABLE texto)
    file(MAKE_DIRECTORY ${esperado} ${TRABALHO}/_obtido/${nome})
    conferir_texto("${info}" ${esperado}/pdfinfo.txt ${nome}/pdfinfo.txt)
    conferir_texto("${texto}" ${esperado}/pdftotext.txt ${nome}/pdftotext.txt)
  elseif(REGRAVAR)
    file(COPY ${obtido} DESTINATION ${esperados})
  else()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${esperado} ${obtido}
                    RESULT_VARIABLE diferente)
    if(diferente)
      falha("${nome} differs: cmp ${esperado} ${obtido}")
    endif()
  endif()
endforeach()

if(falhas)
  message(FATAL_ERROR "case ${CASO}:\n${falhas}")
endif()
