/*
 * Writes and reads zip archives through libzip. Both writers pass a lambda that adds the entries
 * to gravaArquivo, which opens and closes the archive, so a failed entry and a failed close end
 * the same way: archive removed, cause in `erro`. The two readers open the archive read-only,
 * close it before returning and share no state with the writers.
 */
#include "platform/office/Zip.h"

#include <QFile>
#include <QFileInfo>

#include <cstdlib>
#include <cstring>

#include <zip.h>

namespace cv::office {

namespace {

// Creates the archive, lets `adiciona` put the entries in (it returns the name of one that
// failed, or nothing), and closes it; whatever fails removes the archive and names the cause.
template <typename Adiciona>
bool gravaArquivo(const QString &arquivo, QString *erro, Adiciona adiciona)
{
    auto falha = [&](const QString &motivo) {
        if (erro)
            *erro = motivo;
        QFile::remove(arquivo);
        return false;
    };
    // The previous archive goes first, so a failure further down cannot leave old contents that
    // look like a fresh result.
    QFile::remove(arquivo);
    int codigo = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!z)
        return falha(QStringLiteral("Não foi possível criar ") + arquivo);
    QString motivo;
    if (!adiciona(z, motivo)) {
        // Discarding drops the handle without writing; it comes before falha so that the file is
        // removed with no handle on it.
        zip_discard(z);
        return falha(motivo);
    }
    // Data is read, compressed and written here, so a full disk or an unreadable source shows up
    // only now. A failed close leaves the handle alive, hence the discard.
    if (zip_close(z) != 0) {
        // The text belongs to the handle, so it is copied before the discard.
        motivo = QString::fromUtf8(zip_strerror(z));
        zip_discard(z);
        return falha(motivo);
    }
    return true;
}

} // namespace

bool gravaZip(const QString &arquivo, const QStringList &arquivos, QString *erro)
{
    return gravaArquivo(arquivo, erro, [&](zip_t *z, QString &motivo) {
        for (const QString &a : arquivos) {
            // libzip reads the file at close; a missing one is caught here with its name
            if (!QFileInfo(a).isFile()) {
                motivo = QStringLiteral("Arquivo não encontrado: ") + a;
                return false;
            }
            zip_source_t *fonte = zip_source_file(z, QFile::encodeName(a).constData(), 0, -1);
            // Entries lose their folder: a/x.pdf and b/x.pdf both become x.pdf, and the later one
            // replaces the earlier. libzip owns the source only once the add succeeds.
            if (!fonte || zip_file_add(z, QFileInfo(a).fileName().toUtf8().constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) < 0) {
                if (fonte)
                    zip_source_free(fonte);
                motivo = QString::fromUtf8(zip_strerror(z)) + QStringLiteral(": ") + a;
                return false;
            }
        }
        return true;
    });
}

bool gravaZipDeConteudos(const QString &arquivo, const QList<EntradaDoZip> &entradas, QString *erro)
{
    return gravaArquivo(arquivo, erro, [&](zip_t *z, QString &motivo) {
        for (const EntradaDoZip &e : entradas) {
            // The archive reads its sources at close: each buffer is handed over as a copy it frees.
            void *copia = malloc(size_t(qMax<qsizetype>(e.conteudo.size(), 1)));
            // An empty entry still gets a one-byte buffer, since malloc(0) may return null and
            // look like a failure; the source is told size 0.
            if (copia && !e.conteudo.isEmpty())
                memcpy(copia, e.conteudo.constData(), size_t(e.conteudo.size()));
            zip_source_t *fonte = copia ? zip_source_buffer(z, copia, zip_uint64_t(e.conteudo.size()), 1) : nullptr;
            // With no source nobody owns the copy. Once a source exists, freeing it frees the copy
            // too.
            if (!fonte)
                free(copia);
            const zip_int64_t indice =
                fonte ? zip_file_add(z, e.nome.toUtf8().constData(), fonte, ZIP_FL_OVERWRITE | ZIP_FL_ENC_UTF_8) : -1;
            if (fonte && indice < 0)
                zip_source_free(fonte);
            if (indice < 0 || (e.guardada && zip_set_file_compression(z, zip_uint64_t(indice), ZIP_CM_STORE, 0) != 0)) {
                motivo = QString::fromUtf8(zip_strerror(z)) + QStringLiteral(": ") + e.nome;
                return false;
            }
        }
        return true;
    });
}

QStringList entradasDoZip(const QString &arquivo)
{
    int codigo = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &codigo);
    if (!z)
        return {};
    QStringList nomes;
    const zip_int64_t n = zip_get_num_entries(z, 0);
    for (zip_int64_t i = 0; i < n; ++i)
        nomes << QString::fromUtf8(zip_get_name(z, zip_uint64_t(i), 0));
    zip_close(z);
    return nomes;
}

QByteArray conteudoDoZip(const QString &arquivo, const QString &entrada)
{
    int codigo = 0;
    zip_t *z = zip_open(QFile::encodeName(arquivo).constData(), ZIP_RDONLY, &codigo);
    if (!z)
        return {};
    QByteArray out;
    const QByteArray nome = entrada.toUtf8();
    zip_stat_t st;
    if (zip_stat(z, nome.constData(), 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE)) {
        if (zip_file_t *f = zip_fopen(z, nome.constData(), 0)) {
            out.resize(qsizetype(st.size));
            // A short read yields an empty result, not a truncated entry.
            if (zip_fread(f, out.data(), st.size) != zip_int64_t(st.size))
                out.clear();
            zip_fclose(f);
        }
    }
    zip_close(z);
    return out;
}

} // namespace cv::office
