#pragma once
// The shipper's file of entry invoices read into invoices kept in memory until the warehouse
// server stores them (NotaFiscalDeEntradaEletronica). The file's positions are the table
// warehouse/entry/layouts/notas-de-entrada.layout; what no table can say lives here as the
// reading's two hooks: the tax type an "IJ" line sets for the "IN" lines after it, and the
// sender's CNPJ rebuilt from the fifteen digits of a "CGC" line.

#include <QByteArrayView>
#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace cv::warehouse {

inline constexpr auto AguardandoImportacao = "AGUARDANDO IMPORTACAO";
inline constexpr auto InseridaOk = "Inserida OK";
inline constexpr auto Inconsistencia = "Inconsistência";
inline constexpr auto OrigemEletronica = "ELETRONICA";
// The depositor whose shipper sends the file: a branch row of LOGISTICACONFIGURACAO.
inline constexpr auto ConfiguracaoClienteDaImportacao = "CLIENTE DA IMPORTACAO";

struct ItemImportado {
    QString sequencia;                   // ordinal within its invoice, unpadded
    QString ean13, codigoDoProduto, unidade, codigoDoProdutoFornecedor;
    double quantidade = 0, valorUnitario = 0, totalDoItem = 0;
};

struct NotaImportada {
    QString filialLancamento, controle, filial;   // controle: ordinal in the file, unpadded
    QString serieDaNotaFiscal, notaFiscal, cliente, remetente, destinatario;
    QString situacao = QStringLiteral("AGUARDANDO IMPORTACAO");
    QString cfop, freteCifFob = QStringLiteral("1"), origemDaNota = QStringLiteral("ELETRONICA");
    QDate emissao, entrada;
    double baseDeCalculoDoIcms = 0, valorDoIcms = 0, baseDeCalculoDoIcmsSubstituicao = 0, valorDoIcmsSubstituicao = 0;
    double valorTotalDosProdutos = 0, valorDoFrete = 0, seguro = 0, outrasDespesas = 0, valorDoIpi = 0, totalDaNota = 0;
    double quantidadeDeVolumes = 0, pesoBruto = 0, pesoCubado = 0;
    QList<ItemImportado> itens;
    QStringList pedidos;                 // ControlePedido of its order links, in file order
    // The order the server is told about: the last link read, as the screen's current one.
    QString pedidoAtual() const { return pedidos.isEmpty() ? QString() : pedidos.last(); }
};

struct LeituraDaImportacao {
    QList<NotaImportada> notas;
    int linhas = 0, itens = 0;
    // Set when a line stopped the reading: its number, positions and text. The invoices read
    // before it are kept for the screen to show, but nothing of such a file is sent.
    QString erro;
};

// The sender from the fifteen digits of a "CGC" field, as 3.3.3/4-2; the leading zero of a
// fourteen-digit CNPJ is dropped, giving the usual 18 characters.
QString cnpjDoCgc(QStringView quinzeDigitos);

// Reads the file's bytes (Windows-1252; CR LF, LF or CR lines). The invoices are of `filial` and
// of the depositor `cliente`.
LeituraDaImportacao leImportacaoDeNotas(QByteArrayView arquivo, const QString &filial, const QString &cliente);

// Two invoices of the demo's sender for its open order "009501" (products by their packaging
// bar codes), dated `emissao`: the sample the demo installation is given to import.
QStringList amostraDaImportacaoDeNotas(QDate emissao);

} // namespace cv::warehouse
