#pragma once

// The one way every program of the suite saves a file (a layout, a CSV, a
// workbook, a report): the bytes go to a hidden file beside the target
// (".NOME.xxxxxxxx.parcial", same folder, so the rename stays on one disk),
// every write is checked, the file is put on the disk, renamed to its name,
// and the folder put on the disk. An existing name is refused unless the
// caller says to replace it. On any failure nothing is left at the final
// name and the hidden file is removed: a reader of the name sees either the
// old file (or none) or the whole new one, never a part.
//
// Three ways in: Salvar with the bytes (a small file made in memory), Salvar
// with a writer callback given the open device (QPdfWriter, QTextStream), or
// the object itself, for a writer that streams (rows as they come) or a
// library that writes by name (Temporario()).

#include <QByteArray>
#include <QByteArrayView>
#include <QFile>
#include <QString>

#include <functional>
#include <string>

// The hidden file as a writer sees it: a short write (which QFile reports as
// a smaller count, no error, and which QPdfWriter never looks at) or a failed
// one is recorded, and the file is then not given its name.
class SaidaConferida : public QIODevice {
public:
    explicit SaidaConferida(QFile& arquivo) : arquivo_(arquivo) {}
    bool Falhou() const { return falhou_; }
    bool seek(qint64 posicao) override {
        return QIODevice::seek(posicao) && arquivo_.seek(posicao);
    }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* dados, qint64 tamanho) override;

private:
    QFile& arquivo_;
    bool falhou_ = false;
};

class GravacaoSegura {
public:
    enum class Existente { Recusar, Substituir };

    // papel names the file in the messages ("o relatório"; "o arquivo" by default).
    explicit GravacaoSegura(QString destino, Existente existente = Existente::Recusar,
                            const QString& papel = {});
    // Anything not yet given its name is removed.
    ~GravacaoSegura();
    GravacaoSegura(const GravacaoSegura&) = delete;
    GravacaoSegura& operator=(const GravacaoSegura&) = delete;

    // Checks the destination (a folder, or an existing file when refused) and
    // creates the hidden file, open for writing. Hidden files of the same
    // destination left by a run that died are removed first (Removidos()).
    bool Abrir();

    // The open hidden file, for a writer that takes a device: a failed or
    // short write is seen at Concluir.
    QIODevice& Dispositivo() { return dispositivo_; }
    const QString& Temporario() const { return temporario_; }
    // The hidden name for a C library that opens the file by its name
    // (libxlsxwriter): the system's 8-bit name; on Windows UTF-8, which our
    // build of that library turns into a wide name.
    std::string TemporarioParaBiblioteca() const;
    const QString& Destino() const { return destino_; }

    // Writes all the bytes; false (Erro()) on any failure.
    bool Gravar(QByteArrayView bytes);

    // For a library that writes the file by its name: the hidden file is
    // closed here; the library writes Temporario(), and Concluir reopens it to
    // put it on the disk. vazio: the hidden file is removed now and made by
    // the library when it writes (a long run, whose crash then leaves no
    // empty hidden file behind).
    void EntregarNome(bool vazio = false);

    // Preparar (on the disk under the hidden name) then DarNome. False: Erro(),
    // and nothing at the name.
    bool Concluir();
    bool Preparar();
    bool DarNome();
    // After DarNome: the file taken away again (another output of the same
    // command failed, so this one must not stay alone).
    void Desfazer();
    // Removes the hidden file (nothing happens at the destination).
    void Descartar();

    // Why it failed, in Portuguese, with the file's name.
    const QString& Erro() const { return erro_; }
    // Why a write to the disk failed, in the operator's words and without the
    // file's name ("O disco está cheio."), for a caller that names the file
    // itself; otherwise the whole of Erro().
    const QString& Causa() const { return causa_.isEmpty() ? erro_ : causa_; }
    // The stale hidden files removed by Abrir.
    const QStringList& Removidos() const { return removidos_; }

    // The whole file in one go. Empty when saved, else why.
    static QString Salvar(const QString& destino, QByteArrayView bytes,
                          Existente existente = Existente::Recusar, const QString& papel = {});
    // The writer fills the device; returning false abandons the file.
    static QString Salvar(const QString& destino, const std::function<bool(QIODevice&)>& escritor,
                          Existente existente = Existente::Recusar, const QString& papel = {});

    // Puts a written file (or a folder) on the disk; true where there is no
    // disk (a pipe, a terminal).
    static bool GravarNoDisco(int descritor);
    static bool GravarPastaNoDisco(const QString& pasta);

private:
    bool falhar(const QString& texto, qint64 tamanho = 0);
    void removerRestos();

    QString destino_, nome_, temporario_; // nome_: the role and the name, for messages
    Existente existente_;
    QFile arquivo_;
    SaidaConferida dispositivo_{arquivo_};
    int trava_ = -1; // POSIX: the lock that tells a live hidden file from a stale one
    enum class Estado { Novo, Aberto, Entregue, Pronto, Nomeado, Fim } estado_ = Estado::Novo;
    QString erro_, causa_;
    QStringList removidos_;
};
