#pragma once
// The dot-matrix printouts a branch returns with its proofs of delivery, on the text-print
// engine: the bills delivered per day, the proof-of-delivery list per client, the documents
// still without delivery date per destination branch, and the memo per client. Each reads
// its rows from the selection of ConsultasDeComprovantes.h.

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

namespace cv::data { struct DataPacket; }
namespace cv::print { class TextJob; struct TextSettings; }

namespace cv::delivery::comprovantes {

// ---- bills delivered per day ----
struct ConhecimentoEntregue {
    QString remetente, destinatario, conhecimento, cifFob, fatura;
    QDateTime entrega;
    double volumes = 0, peso = 0, pesoCubado = 0, valorDaNota = 0, freteTotal = 0;
    bool cancelado = false;
};
// The rows of the selection; a cancelled bill keeps its place with its figures at 0.
QList<ConhecimentoEntregue> conhecimentosEntregues(const data::DataPacket &p);

struct CabecalhoDosEntregues {
    std::function<QString()> dataHora;   // the server's date and time, read for each page
    QString filial;                      // the destination choice as shown
    QDate inicio, fim;
};
// 66 x 133 at 17 cpi, Epson, zebra preview at the window's zoom.
print::TextSettings configuracaoDosEntregues();
void imprimeEntregues(print::TextJob &job, const CabecalhoDosEntregues &c, bool sintetico,
                      const QList<ConhecimentoEntregue> &bills);

// ---- the proof-of-delivery list and the memo: a client's data ----
struct ClienteDoComprovante {
    QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, inscricao;
};

struct NotaEntregue {
    ClienteDoComprovante cliente;
    QString notaFiscal;
    QDateTime entrega;
};
QList<NotaEntregue> notasEntregues(const data::DataPacket &p);

// 66 x 80 at 10 cpi, Epson, previewed.
print::TextSettings configuracaoDosComprovantes();
// Each client on its own pages: three invoices a line, the receipt block the client signs.
void imprimeComprovantes(print::TextJob &job, const QString &empresa, const QDate &impressoEm,
                         const QList<NotaEntregue> &notas);

// ---- documents without delivery date ----
struct DocumentoAberto {
    QString filial, siglaOrigem, filialDestino, rsRemetente, rsDestinatario, filialLancamento, controle, notaFiscal,
        conhecimento, servico, cidadeDestino, codigoDaOcorrencia;
    QDateTime cadastro;
    double volumes = 0, peso = 0, valorDaNota = 0;
    int prazo = 0, dias = 0;
};
QList<DocumentoAberto> documentosAbertos(const data::DataPacket &p);

struct CabecalhoDoAberto {
    QString empresa, login;
    QDate impressoEm;
    std::optional<QDate> de;
    QDate ate;
};
// 66 x 137 at 17 cpi, Epson, previewed.
print::TextSettings configuracaoDosAbertos();
// Per destination branch, its page counter from 1: one line per invoice, the bill's data on
// its first, and the branch's totals.
void imprimeAbertos(print::TextJob &job, const CabecalhoDoAberto &c, const QList<DocumentoAberto> &docs);

// ---- the memo ----
struct ItemDoMemorando {
    ClienteDoComprovante cliente;
    QString filialLancamento, controle, numero, servico;   // numero: the bill's or the invoice's
    QDateTime emissaoAlterada, entrega;
    std::optional<int> dias;
};
QList<ItemDoMemorando> itensDoMemorando(const data::DataPacket &p, bool porNota);
// The bills the items came from, each once, in the items' order.
QStringList controlesDoMemorando(const QList<ItemDoMemorando> &itens);

struct CabecalhoDoMemorando {
    QString empresa, cidade;             // the branch's company and city
    QDate data;                          // the server's date
    bool somenteNaoEnviadas = true;
    bool porNota = true;
    QDate inicio, fim;
    QString tipoDePeriodo;               // as chosen
};
// 33 x 81 at 10 cpi, Epson, previewed.
print::TextSettings configuracaoDoMemorando();
// Each client on its own pages, two items a line, the closing lines on 30 to 32 of its last.
void imprimeMemorando(print::TextJob &job, const CabecalhoDoMemorando &c, const QList<ItemDoMemorando> &itens);

} // namespace cv::delivery::comprovantes
