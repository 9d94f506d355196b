#pragma once
// The zone trees of the generation by group or sector, as plain functions: the node texts (name
// cut and padded to 30, counts right-aligned in 5, weight "#,##0.000", money "#,##0.00" in 11,
// a longer number keeping its last characters), the node index and the rows a node takes.

#include <QList>
#include <QString>
#include <QVariant>

namespace cv::data { class ClientDataSet; }

namespace cv::manifests {

// Blanks in front up to `largura`; a longer text keeps its last `largura` characters.
QString alinhaADireita(const QString &texto, int largura);
// Padded with blanks and cut to `largura`.
QString cortaEPreenche(const QString &texto, int largura);

// ---- the group romaneio --------------------------------------------------------------------

// One search row of the group romaneio.
struct LinhaDoGrupo {
    QString filialDestino, cnpjDestinatario, localDeEntrega, tipoDeSetor, codigoDaCidade, codigoDoSetor, filialGrupo, grupo;
    QString ordemDoGrupo;
    QVariant ordemDoSetor;   // a number; null when the group does not list the sector
    QString nomeDoGrupo, bairro, controle, filialLancamento;
    double valorDaNota = 0, peso = 0, freteTotal = 0;
};

// The rows of an open search with the romaneio's columns, in the order read; a column the
// search lacks stays empty.
QList<LinhaDoGrupo> leLinhasDoGrupo(data::ClientDataSet &ds);

// In the order "FilialDestino;FilialGrupo;OrdemDoGrupo;OrdemDoSetor;CodigoDoSetor;LocalDeEntrega;
// CnpjDestinatario" (the group's place as text, the sector's as a number, null first); equal rows keep their order.
void ordenaLinhasDoGrupo(QList<LinhaDoGrupo> &linhas);

enum class TipoDoNo { Grupo, Setor };

// A tree node with its index row. The kind is kept here: a group's name may be of any length.
struct NoDoGrupo {
    int indice = 0;        // position of the node, 0 first
    TipoDoNo tipo = TipoDoNo::Grupo;
    int pai = -1;          // a sector line's group node
    QString texto;
    QString tipoDoSetor, codigoDoSetor, codigoDaCidade, codigoDoGrupo;
};

// One pass over the ordered rows: a group node whenever NomeDoGrupo changes, then a sector line
// whenever Bairro changes (or the group or the rows end). The group's counters run from its first
// sector line to its last, so each line shows the group's totals up to and including itself. A
// line of two sectors sharing a Bairro carries the codes of its first row.
QList<NoDoGrupo> arvoreDoGrupo(const QList<LinhaDoGrupo> &ordenadas);

// The sector line's text.
QString textoDaLinhaDoGrupo(const QString &bairro, int notas, int entregas, double peso, double valor, double frete);

// The rows a node takes, in their order: a group by its group code and the city of its first
// row, a sector line by its sector code and city. The rows themselves are not touched.
QList<int> linhasDoNo(const QList<LinhaDoGrupo> &linhas, const NoDoGrupo &no);

// ---- the manifest by sector ------------------------------------------------------------------

struct LinhaDoSetor {
    QString setorDoCliente, controle, filialLancamento;
    double valorDaNota = 0, peso = 0, freteTotal = 0;
};

struct NoDoSetor {
    QString setor;          // the trimmed SetorDoCliente
    QString texto;
    QList<int> linhas;      // the rows of the run
    double peso = 0, valor = 0, frete = 0;
};

// One node per run of equal (trimmed) SetorDoCliente of the rows as ordered.
QList<NoDoSetor> arvoreDosSetores(const QList<LinhaDoSetor> &linhas);

// The manifest's running totals as shown: "Notas" an integer, "Peso" "#,##0.000", "Valor" and
// "Frete" "#,##0.00".
struct TotaisPorSetor {
    int notas = 0;
    double peso = 0, valor = 0, frete = 0;
};
QString textoDoPeso(double peso);
QString textoDoValor(double valor);

} // namespace cv::manifests
