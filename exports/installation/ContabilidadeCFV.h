#pragma once
// "Integração Contabilidade  -  Contrato De Frete": the installation's accounting file of a
// branch's freight contracts with autonomous carriers, a line per contract with its entries'
// amounts, the driver, the vehicle owner and the branch, every field closed by ";". A panel
// screen of the export frame opened by the menu right Form_ContabilidadeCFV; it only reads.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

namespace cv::exports::installation {

struct PessoaCfv {
    QString documento, nome, tipoDeEndereco, endereco, numero, cidade, uf, telefone, celular, dependentes;
};
struct ContratoCfv {
    QString contrato, empresa, filial, numeroDaViagem, siglaOrigem, siglaDestino, segundaPlaca, placa, irrfRecolhe;
    QDate emissao;
    PessoaCfv motorista, proprietario;
    QString razaoSocialFilial, cnpjFilial, inscricaoFilial, tipoDeEnderecoFilial, enderecoFilial, numeroFilial, bairroFilial, cidadeFilial, ufFilial,
        cepFilial;
};
struct LancamentoCfv {
    QString codigo;
    double debito = 0, credito = 0;
};

// The telephone as the file writes it: a 3-character area part ("11-") and a 9-character number
// ("3333-4444"), twelve blanks for none.
QString telefoneCfv(const QString &telefone);
// The contract's line, its entries in their order (a later row of a code replaces the earlier).
QString linhaCfv(const ContratoCfv &c, const QList<LancamentoCfv> &lancamentos);

class TForm_ContabilidadeCFV : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContabilidadeCFV(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_ContratoFrete = nullptr, *ClientDataSet_ContratoFreteLanc = nullptr;
    void gera() override;
};

void registraTelasDaInstalacao();

}  // namespace cv::exports::installation
