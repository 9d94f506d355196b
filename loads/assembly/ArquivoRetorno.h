#pragma once
// The load return file: the lines that tell a shipper on which load (or vehicle) each of its
// orders left, in the particular shipper's comma-separated form or the fixed 14-character one,
// and the list of loads the screen and the server exchange.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace cv::loads {

// The installation rule (CnpjDaRegra) naming the shipper whose file is comma-separated.
inline constexpr auto RegraRetornoParticular = "RETORNO EMBARCADOR PARTICULAR";

// "'000000000012','000000000013'" from the numbers, as the screen sends them.
QString listaDeCargas(const QStringList &numeros);
// The numbers of such a list; nullopt when it holds anything but quoted digits separated by
// commas (an empty list is nullopt too: there is nothing to answer for).
std::optional<QStringList> cargasDaLista(const QString &lista);

// The trimmed order number padded with "0" to 10, or its last 10 characters when longer.
QString pedidoNoRetorno(const QString &numero);
// Plate without " -/.[]{}" (10), type in upper case (20), CNPJ as shown, order.
QString linhaRetornoParticular(const QString &placa, const QString &tipoDeCarga, const QString &cnpj, const QString &numero);
// The load as an integer "0000" keeping its first 4 characters, then the order; nullopt when the
// load number is not an integer.
std::optional<QString> linhaRetornoPadrao(const QString &numeroDaCarga, const QString &numero);

// The folder and the typed name; ".TXT" appended when the name has no extension.
QString caminhoDoArquivoRetorno(const QString &pasta, const QString &nome);

struct PedidoNoArquivo {
    QString placa, numeroDaCarga, numero;
};
struct LayoutDoRetorno {
    bool particular = false;
    QString tipoDeCarga;  // "Normal" or "Transbordo", written only in the particular form
    QString cnpj;
};

// Every line of the file, in the answer's order; empty with `*erro` set when a load number is
// not an integer (the file is then not written at all).
QStringList linhasDoArquivoRetorno(const QList<PedidoNoArquivo> &pedidos, const LayoutDoRetorno &layout, QString *erro = nullptr);

// Writes the file whole (temporary name, renamed when complete) and only then hands the loads it
// covers, each once, to `marcaExportadas`; a file not written marks nothing. Empty when done,
// else why not.
QString gravaArquivoRetorno(const QString &caminho, const QList<PedidoNoArquivo> &pedidos, const LayoutDoRetorno &layout,
                            const std::function<void(const QStringList &cargas)> &marcaExportadas);

}  // namespace cv::loads
