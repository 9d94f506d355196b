#pragma once
// The received EDI files read on the shared record engine (platform/text/FixedWidth): the
// reading tables of edi/import/layouts, the trees of record tables each file kind is stored in,
// the file's kind and the rows its lines become. No widget and no database: the import method
// stores what this reads, and the screens lay their record pages from the same tables.
#include "platform/text/FixedWidth.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

namespace cv::edi {

// One record kind of a received file: its code, its table, the code of its parent (empty for a
// header, whose parent is the file) and its nested dataset under the file row.
struct RegistroEdi {
    QString tipo;        // the file kind whose tree holds it: "NOTFIS", "RELPEN", "PREFAT", "RELCON"
    QString codigo;      // "000", "310" ...
    QString tabela;      // "EDINOTFIS30AREG311" ...
    QString pai;         // the parent's code; empty: the file row
    QString conjunto;    // "SQLDataSet_Registro311" ...
    QStringList sequencias;   // the key's sequence columns, ancestors first: "Sequencia000", ...
    const text::RecordLayout *layout = nullptr;
};

// The tree of one file kind, parents before children. Empty for another kind.
const QList<RegistroEdi> &registrosDoTipo(const QString &tipo);
// Every record table of the four kinds: the only tables the import and the deletion write.
const QList<RegistroEdi> &todosOsRegistros();
// The reading table of a file kind ("notfis", "relpen", "prefat", "relcon", "dhl").
const text::FileLayout &layoutEdi(const QString &nome);

// The kind from the first line whose characters 1-3 give one: "310"/"311" NOTFIS, "010" NOTFIS
// (version 1.0), "370" RELPEN, "380" RELCON, "390" PREFAT; none: empty.
struct TipoReconhecido {
    QString tipo;
    bool notfis10 = false;
};
TipoReconhecido reconheceTipo(const QStringList &linhas);

// One row of a record table as read: its values in the order of `colunas`, keys first.
struct LinhaDeRegistro {
    const RegistroEdi *registro = nullptr;
    QStringList colunas;
    QVariantList valores;
};

struct ArquivoLido {
    QString tipo;
    QStringList linhas;                 // as stored: a NOTFIS 1.0 file's converted
    QList<LinhaDeRegistro> registros;
    QStringList observacoes;            // records with no place in the tree
};

// Reads a received file's lines: its kind, its lines as stored (kept to `largura` characters)
// and every record under the latest row of its parent kind, with the file's key and the next
// sequence under that parent ("00001" first). A record read before any row of its parent kind
// is not stored and is told in the remarks with its line number; a line of an unknown code stays
// among the lines only. Fields are read leniently: a date or number that does not convert
// leaves its column empty. `hoje` stands for the "000000" date of a NOTFIS 1.0 file.
// Throws std::runtime_error (a Portuguese message) for a NOTFIS 1.0 line with an impossible date.
ArquivoLido leArquivoEdi(const QString &chave, const QStringList &linhas, QDate hoje, int largura = 240);

}  // namespace cv::edi
