#pragma once
// The document trees of the older load screen without a window: the texts of their four levels,
// and the totals of a tree computed from a snapshot taken on the main thread. The calculation
// never sees a live node: it answers texts by node identity, and the screen applies them only
// while the tree is the one the snapshot was taken of (same generation).
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <atomic>
#include <optional>

namespace cv::loads {

inline constexpr int LarguraDoGrupo = 82;
inline constexpr int LarguraDoSetor = 79;
inline constexpr int LarguraDoDestinatario = 77;
inline constexpr int LarguraDaDescricaoDoDocumento = 101;

inline constexpr auto TipoNotaFiscal = "NF/CNH";
inline constexpr auto TipoPedido = "PEDIDO";
inline constexpr auto TipoAmbos = "AMBOS";

// "0000 GRUPO NAO DEFINIDO" without a name; the order as an integer (0 when not one).
QString textoDoGrupo(const QString &ordem, const QString &nome);
// The code with the district, else with the client's sector, else "000000 SETOR NAO DEFINIDO".
QString textoDoSetor(const QString &codigo, const QString &bairro, const QString &setorDoCliente);
// The 127 characters of a document: "[dd/mm/yyyy] KIND   NUMBER       - sender" padded to 101, the
// weight in 10, four blanks, the value in 12.
QString textoDoDocumento(const QDate &emissao, const QString &tipo, const QString &numero, const QString &remetente, double peso,
                         double valor);

// One node as the main thread saw it. `id` is the screen's handle for the node; documents carry
// their row's values so nothing is parsed back from a text.
struct NoDoInstantaneo {
    quintptr id = 0;
    int nivel = 0;  // 0 group, 1 sector, 2 recipient, 3 document
    int filhos = 0; // direct children; a node without children is a document
    QString texto;
    QDate emissao;
    QString tipo;
    double peso = 0, valor = 0;
};

// A subtree in tree order (each node before its children, children in order).
struct InstantaneoDaArvore {
    quint64 geracao = 0;
    QList<NoDoInstantaneo> nos;
};

struct TextoNovo {
    quintptr id = 0;
    QString texto;
};

struct SubtotalDoNo {
    double valor = 0, peso = 0;
    int documentos = 0, entregas = 0;
    bool marca = false;  // a document issued before the reference date lies below
};

struct ResultadoDoCalculo {
    quint64 geracao = 0;
    bool cancelado = false;
    QList<TextoNovo> textos;   // every group, sector and recipient of the snapshot
    SubtotalDoNo total;        // the snapshot's roots summed
};

// The subtotals of every node of the snapshot and their new texts: the description (with one
// "*" when marked) padded to its level's width and the totals suffix. Stops early, marked
// cancelled, once `cancelar` is set.
ResultadoDoCalculo calculaTotais(const InstantaneoDaArvore &arvore, const QDate &referencia,
                                 const std::atomic_bool *cancelar = nullptr);

// A line of the content lists, with the fields as the node text shows them.
struct LinhaDoConteudo {
    QString nome, entregas, documentos, peso, valor;
};

// What the main thread shows after applying the texts: the sums of the roots, the three content
// lists (each ordered by its first column as text) and the load kind.
struct ConteudoDaArvore {
    int entregas = 0, documentos = 0;
    double peso = 0, valor = 0;
    QList<LinhaDoConteudo> grupos, setores, documentosDaCarga;
    QString tipoDaCarga;  // "", "NF/CNH", "PEDIDO" or "AMBOS"
};

// Over (level, text) pairs of a whole tree in tree order, as the calculation wrote them.
ConteudoDaArvore conteudoDaArvore(const QList<std::pair<int, QString>> &nos);

// The kind a load of these document kinds gets.
QString tipoDaCarga(const QString &atual, const QString &tipoDoDocumento);

}  // namespace cv::loads
