#pragma once
// The subcontracting instrument on one A4 page: the contracting company, the carrier, driver and
// vehicle, the contract's clauses, signatures, the entries with the balance and two observation
// lines. One report definition read from either source: the trip's print data
// (TForm_ImpContratoNovo, after a trip's manifests) or the contract's (TForm_ImpContratoNovoRE).

#include <QObject>
#include <QStringList>
#include <memory>

namespace cv::data { class ClientDataSet; }
namespace cv::print { class Report; }
namespace cv::shell { struct TConfig; }
namespace cv::manifests::printouts { class TForm_ImpressaoViagem; }

namespace cv::contracts::printouts {

class TForm_Cfv;

// What the page prints, taken from one source.
struct ContratoImpresso {
    QString emissao, numeroDaViagem, filialEmitente, contrato;
    QString proprietario, tipoDeEnderecoProprietario, enderecoProprietario, numeroProprietario, cidadeProprietario,
        ufProprietario, telefoneProprietario, cnpjCpfProprietario;
    QString motorista, tipoDeEndereco, endereco, numero, cidade, uf, telefone, cpfMotorista, cnh, validadeDaCnh;
    QString placa, marca, cor, ano, segundaPlaca;
    QString cidadeDescarga, ufDescarga;
    QString peso;                 // empty in the contract-data form
    QStringList valores;          // one line per entry
    QString saldo;                // "Saldo R$ 978.00"
    QString observacao1, observacao2;
    QString manifestos;           // the list after "Manifestos nº "
};

// One memo line per entry of `lancamentos`, in its order: code, "-", description, " - R$ " and
// the debit when not zero, else the credit, as "0.00". `geral` reads the descriptions.
QStringList linhasDeValoresDoContrato(data::ClientDataSet &lancamentos, data::ClientDataSet &geral);

// The clause memo: the ten headings, each with its paragraph (the installation's when set), and
// the closing sentence.
QStringList clausulasDoContrato();

// The company name the page prints: the session's, or at VRK TRANSPORTES in the contract-data
// form the legal name set for branches "01" to "04" ("Empresa Emitente" otherwise).
QString empresaDoContrato(const shell::TConfig &config, bool doContrato);

class TForm_ImpContratoNovo : public QObject {
    Q_OBJECT
public:
    // From the trip's print data: the trip number and the manifest list are handed in.
    TForm_ImpContratoNovo(manifests::printouts::TForm_ImpressaoViagem &dados, const shell::TConfig &config,
                          const QString &numeroDaViagem, const QString &manifestos);
    ~TForm_ImpContratoNovo() override;
    ContratoImpresso contrato;
    std::unique_ptr<print::Report> QuickRep_Relatorio;

protected:
    TForm_ImpContratoNovo(const ContratoImpresso &c, const shell::TConfig &config, bool doContrato);
};

class TForm_ImpContratoNovoRE : public TForm_ImpContratoNovo {
    Q_OBJECT
public:
    // From the contract's print data: the manifest list is built from the contract's trip.
    TForm_ImpContratoNovoRE(TForm_Cfv &dados, const shell::TConfig &config, const QString &numeroDaViagem);
};

} // namespace cv::contracts::printouts
