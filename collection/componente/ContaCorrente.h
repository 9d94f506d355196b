#pragma once
// Our stand-in for the outside boleto component (its ContaCorrente object) behind the members
// the boleto screen uses: the account set-up, its documents, the print calls and the remittance
// file. Underneath it is our own engine: the bank's driver gives the nosso número's check digit,
// the bar code and typeable line; the band engine prints one page per document; the driver's
// CNAB 400 writer (or the FEBRABAN 240 frame) writes the remittance. Failures throw
// ErroDeCobranca with the message to show.
#include "platform/print/PageModel.h"

#include <QString>
#include <QVariant>

#include <deque>

namespace cv::collection { class TbolTitulo; }

namespace cv::collection::componente {

struct PadroesBoletoImpresso {
    QString ArquivoLogotipo;              // a picture file; missing or unreadable: no logo
    QString CaminhoImagensCodigoBarras;   // kept; our bar code is drawn, not read from pictures
    double MargemSuperior = 0;            // millimetres the whole page moves down
};

struct PadroesBoletoDaConta {
    componente::PadroesBoletoImpresso PadroesBoletoImpresso;
};

struct PadroesBoletoDoDocumento {
    QString Demonstrativo;     // HTML of the boleto's body
    QString InstrucoesCaixa;   // HTML of the instruction box
};

struct ControleProcessamentoDocumento {
    int GravaRemessa = 1;
};

struct ArquivoRemessa {
    QString Sequencia;   // the file's number, digits
    QString Diretorio;
    QString Arquivo;     // the bare file name; after GravaArquivoRemessa, the name written
    QString Layout;      // "CNAB400" or "FEBRABAN240"
    // Kept: we never write a type-4 detail.
    bool NaoGerarRegistroDetalhe4 = false;
};

class DocumentoCobranca {
public:
    QString CPFSacado, CNPJSacado, NomeSacado, EnderecoSacado, BairroSacado, CidadeSacado, EstadoSacado, CepSacado;
    // An integer on a first print (the component lays it out and adds its check digit), text on
    // a reprint (with its digit, unless CalculaDacNossoNumero). After printing: the text printed.
    QVariant NossoNumero;
    bool CalculaDacNossoNumero = false;
    QString MinhaChave;
    double ValorJurosDiaAtraso = 0, ValorDocumento = 0;
    QString DataDocumento, DataVencimento, DataProcessamento;   // "dd/mm/yyyy"
    QString NumeroDocumento, Aceite, TipoDocumentoCobranca;
    PadroesBoletoDoDocumento PadroesBoleto;
    QString InstrucaoCobranca1;
    int DiasProtesto = 0;
    bool NaoGerarMensagemProtesto = false, NaoGerarMensagemJuros = false;
    QString SacadorAvalista;
    QVariant QuantidadeMoeda;
    componente::ControleProcessamentoDocumento ControleProcessamentoDocumento;
};

class DocumentosCobranca {
public:
    DocumentoCobranca &Add() { return m_documentos.emplace_back(); }
    int Count() const { return int(m_documentos.size()); }
    DocumentoCobranca &operator[](int i) { return m_documentos.at(size_t(i)); }
    const DocumentoCobranca &operator[](int i) const { return m_documentos.at(size_t(i)); }
    void Clear() { m_documentos.clear(); }

private:
    std::deque<DocumentoCobranca> m_documentos;   // Add's references stay valid
};

class ContaCorrente {
public:
    // The account's bank, three digits; a bank without a driver fails at the first print.
    explicit ContaCorrente(const QString &banco);

    const QString &Banco() const { return m_banco; }
    QString CodigoAgencia, NumeroContaCorrente, CodigoCedente, OutroDadoConfiguracao1;
    QString InicioNossoNumero, FimNossoNumero;
    // What the outside component reads from its own configuration: the payee printed on the
    // boleto and the portfolio its bar code carries.
    QString NomeCedente, CnpjCedente, Carteira;
    PadroesBoletoDaConta PadroesBoleto;
    componente::DocumentosCobranca DocumentosCobranca;
    componente::ArquivoRemessa ArquivoRemessa;

    // Digits of the bank's nosso número, without its check digit.
    int MascaraNossoNumero() const;

    void ImprimeBoletos();            // in the preview
    void ImprimeBoletosSemPreview();  // to the printer
    void GravaArquivoRemessa();

    // The pages the documents print as, one per document; each document's NossoNumero becomes
    // the text printed. The print calls go through it.
    print::PageDocument Paginas();

private:
    void preencheTitulo(TbolTitulo &t, const DocumentoCobranca &d, bool remessa) const;
    QString m_banco;
};

// The width by bank that MascaraNossoNumero answers.
int larguraDoNossoNumero(const QString &banco);

} // namespace cv::collection::componente
