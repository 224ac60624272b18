// The reasons of failed file operations, in the operator's words.

#include "MotivoFalha.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// std::errc values are positive errno codes, so -1 can share the int column with them without
// clashing.
constexpr int Nenhuma = -1; // no cause found

// Undoes Codigo for a value taken from a table row; Nenhuma becomes an empty optional rather than
// an errc of -1.
std::optional<std::errc> Causa(int codigo) {
    return codigo == Nenhuma ? std::nullopt : std::optional(static_cast<std::errc>(codigo));
}

int Codigo(std::errc e) {
    return static_cast<int>(e);
}

} // namespace

// Qt Test runs each test slot once per row of the slot of the same name ending in _data. The rows
// carry causes as plain ints, which Codigo packs and Causa unpacks just before the comparison.
// QFETCH finds a column by name and type, so a column and the local that reads it must be renamed
// together.
class TstMotivoFalha : public QObject {
    Q_OBJECT
private slots:
    void texto_data() {
        QTest::addColumn<int>("causa");
        QTest::addColumn<QString>("sistema");
        QTest::addColumn<QString>("esperado");
        const QString sistema = QStringLiteral("Some system text");
        const QString permissao = QStringLiteral("Sem permissão de acesso ao arquivo ou à pasta.");
        QTest::newRow("sem permissão")
            << Codigo(std::errc::permission_denied) << sistema << permissao;
        // A second code with the same sentence as the row above: the operator is told of one
        // problem, whichever code the system gave.
        QTest::newRow("operação não permitida (imutável)")
            << Codigo(std::errc::operation_not_permitted) << sistema << permissao;
        QTest::newRow("somente leitura") << Codigo(std::errc::read_only_file_system) << sistema
                                         << "O disco é somente para leitura.";
        QTest::newRow("disco cheio")
            << Codigo(std::errc::no_space_on_device) << sistema << "O disco está cheio.";
        QTest::newRow("pasta inexistente")
            << Codigo(std::errc::no_such_file_or_directory) << sistema << "A pasta não existe.";
        QTest::newRow("arquivo no caminho") << Codigo(std::errc::not_a_directory) << sistema
                                            << "Parte do caminho é um arquivo, não uma pasta.";
        QTest::newRow("o nome é de uma pasta")
            << Codigo(std::errc::is_a_directory) << sistema << "O nome escolhido é o de uma pasta.";
        // This cause has no sentence of its own, so the system's text must come back unchanged.
        QTest::newRow("outra causa: o texto do sistema")
            << Codigo(std::errc::file_too_large) << sistema << sistema;
        QTest::newRow("nenhuma causa: o texto do sistema") << Nenhuma << sistema << sistema;
        // The text is one space, not empty: blank text must count as none and give way to the
        // fixed sentence.
        QTest::newRow("nenhum texto do sistema")
            << Nenhuma << QStringLiteral(" ") << "Erro desconhecido do sistema.";
    }
    void texto() {
        QFETCH(int, causa);
        QFETCH(QString, sistema);
        QFETCH(QString, esperado);
        QCOMPARE(MotivoFalha::Texto(Causa(causa), sistema), esperado);
    }

    // The target looked at after a failed write. Read-only and full disks are
    // made for real in the configurator's save tests.
    void causaGravacao_data() {
        QTest::addColumn<QString>("alvo"); // relative to a folder holding "arquivo" and "pasta/"
        QTest::addColumn<int>("causa");
        // The target itself need not exist; its folder does, so there is no cause to report.
        QTest::newRow("nada de errado") << "novo.cfg" << Nenhuma;
        QTest::newRow("arquivo existente") << "arquivo" << Nenhuma;
        QTest::newRow("pasta inexistente")
            << "falta/novo.cfg" << Codigo(std::errc::no_such_file_or_directory);
        QTest::newRow("pastas inexistentes")
            << "falta/falta/novo.cfg" << Codigo(std::errc::no_such_file_or_directory);
        QTest::newRow("arquivo no lugar da pasta")
            << "arquivo/novo.cfg" << Codigo(std::errc::not_a_directory);
        // The direct parent, "arquivo/falta", does not exist, yet the answer is not "missing
        // folder": the file further up is what blocks the path.
        QTest::newRow("arquivo mais acima")
            << "arquivo/falta/novo.cfg" << Codigo(std::errc::not_a_directory);
        QTest::newRow("o nome é de uma pasta") << "pasta" << Codigo(std::errc::is_a_directory);
    }
    void causaGravacao() {
        QFETCH(QString, alvo);
        QFETCH(int, causa);
        // Each row gets a fresh folder, removed with its contents at the end. Declared before
        // arquivo, it outlives it.
        QTemporaryDir dir;
        QFile arquivo(dir.filePath(QStringLiteral("arquivo")));
        QVERIFY(arquivo.open(QIODevice::WriteOnly));
        arquivo.close();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("pasta")));
        // Compares optionals, so a Nenhuma row passes only when no cause is returned.
        QCOMPARE(MotivoFalha::CausaGravacao(dir.filePath(alvo), 100), Causa(causa));
    }
};

QTEST_MAIN(TstMotivoFalha)
#include "tst_motivo_falha.moc"
