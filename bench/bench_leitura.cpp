// How long Leitura takes per card read as the session grows: the window
// reads decks of 500, 2,000 and 8,000 cards of the example layout through
// the stand-in reader at no pace (each card decoded, written and synced,
// reviewed, listed). The time per card must not grow with the session.
#include "LeituraForm.h"
#include "Prova.h"

#include "Dialogos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {
// Opens the session the bench names and answers nothing else.
class DialogosDoBanco final : public Dialogos {
public:
    QString layout, sessao;
    DialogosDoBanco() { Dialogos::Definir(this); }
    ~DialogosDoBanco() override { Dialogos::Definir(nullptr); }
    Resposta Pergunta(QWidget*, const QString&, const QString&) override { return Resposta::Nao; }
    void Mensagem(QWidget*, const QString&, const QString&) override {}
    void Erro(QWidget*, const QString&, const QString& texto) override {
        std::fprintf(stderr, "bench_leitura: %s\n", qPrintable(texto));
    }
    QString AbrirArquivo(QWidget*, const DialogoArquivo&) override { return layout; }
    QString SalvarArquivo(QWidget*, const DialogoArquivo&) override { return sessao; }
    void Aviso(QWidget*, const QString&, const QString&) override {}
};

// Student k's card: a registration of its own but every 50th, which repeats
// an earlier one; every 20th with a cell read with error.
std::string cartao(int k) {
    Prova::Cartao c;
    const int aluno = k % 50 == 49 ? k / 2 : k;
    c.Inscricao(QStringLiteral("%1").arg(aluno, 7, 10, QLatin1Char('0')).toStdString())
        .Versao(1 + k % 2);
    for (int q = 1; q <= 40; ++q)
        c.Resposta(q, std::string(1, static_cast<char>('A' + (q * 7 + k) % 5)));
    if (k % 20 == 7)
        c.Erro(12, 4);
    return c.Texto();
}
} // namespace

int main(int argc, char* argv[]) {
    QApplication aplicacao(argc, argv);
    QTemporaryDir pasta;
    for (const int n : {500, 2000, 8000}) {
        const QString baralho = pasta.filePath(QStringLiteral("cartoes-%1.txt").arg(n));
        QFile f(baralho);
        if (!f.open(QIODevice::WriteOnly))
            return 1;
        for (int k = 0; k < n; ++k)
            f.write(QByteArray::fromStdString(cartao(k)) + '\n');
        f.close();
        qputenv("VEXA800_CARTOES", QFile::encodeName(baralho));
        qputenv("VEXA800_INTERVALO_MS", "0");
        DialogosDoBanco dialogos;
        dialogos.layout = Prova::Layout();
        dialogos.sessao = pasta.filePath(QStringLiteral("sessao-%1.csv").arg(n));
        TLeituraForm form;
        form.show();
        form.BitNova->click();
        form.BitEnviar->click();
        QElapsedTimer relogio;
        relogio.start();
        form.BitIniciar->click(); // returns when the reader has ended
        const double segundos = static_cast<double>(relogio.nsecsElapsed()) / 1e9;
        if (form.EdtLidos->text().toInt() != n)
            return 1;
        std::printf("Leitura, sessão de %5d cartões (%s a revisar): %.2f s, %.0f µs por cartão\n",
                    n, qPrintable(form.EdtRevisar->text()), segundos, 1e6 * segundos / n);
    }
    return 0;
}
