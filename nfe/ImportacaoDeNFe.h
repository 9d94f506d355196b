#pragma once
// The NF-e XML files a clerk imports into bills of lading: each file read and checked, then
// stored (GravaNFeRecebida) and typed into a new bill of the invoice entry as the clerk would
// type it (the entry's own rules, windows and server road: the parties looked up and, when
// missing, registered through the entry's client window from the NF-e's own data; the places,
// destination branch, CFOP and ICMS remark the entry derives; CIF/FOB from modFrete; the
// freight priced by F12 from the payer's table; the bill confirmed by F6).
#include "nfe/NFeRecebida.h"

#include <QString>
#include <QStringList>
#include <functional>

namespace cv::remote { class ConnectionBroker; }
namespace cv::invoices { class TForm_NotaFiscalCadastro; }

namespace cv::nfe {

struct ArquivoDeNFe {
    QString arquivo;
    QString xml;
    ConferenciaDaNFe conferencia;
    // after the import
    bool importado = false;
    QString conhecimento;   // "FF-CCCCCCCCCCCC" of the bill made
    QString resultado;      // what the list shows in its result column
};

// The XML files of a folder, by name (the installation's "XML Recebidos" by default).
QStringList arquivosXmlDaPasta(const QString &pasta);
QString pastaDosXmlRecebidos();
// Reads and checks one file against the branch's environment (tpAmb).
ArquivoDeNFe leArquivoDeNFe(const QString &arquivo, const QString &tpAmbDaFilial);

// Fills a new bill of `nota` from the NF-e as a clerk types it: the sender's and the recipient's
// search texts left (their datasets opened, a missing party registered as the entry asks), the
// pickup and delivery places generated, the products' description as the nature of the goods,
// and the invoice row (key, number, series, volumes, weight, value) stored. Empty when every
// step took, else the step that did not.
QString preencheEntradaDaNFe(invoices::TForm_NotaFiscalCadastro &nota, const NFeRecebida &n);

// One entry made and kept for the whole import, invisible; the brokers are the session's when null.
class ImportacaoDeNFe {
public:
    ImportacaoDeNFe(remote::ConnectionBroker *operacional = nullptr, remote::ConnectionBroker *licenca = nullptr,
                    remote::ConnectionBroker *faturamento = nullptr, remote::ConnectionBroker *cadastro = nullptr);
    ~ImportacaoDeNFe();
    ImportacaoDeNFe(const ImportacaoDeNFe &) = delete;
    ImportacaoDeNFe &operator=(const ImportacaoDeNFe &) = delete;

    // Stores the NF-e and makes its bill; fills `a`'s result. False, with the reason in
    // a.resultado, when the file was refused or the entry did not take the bill.
    bool importa(ArquivoDeNFe &a);

    // The bills that already carry the key, as "FF-CCCCCCCCCCCC".
    QStringList conhecimentosDaChave(const QString &chave);

private:
    struct Entrada;
    Entrada *m;
};

}  // namespace cv::nfe
