#pragma once
// "Integração Contabilidade ContMaster (Versão 9.2f))": the accounting file of branch 01's "UNI"
// bills of a period, a record "1" per bill followed by a record "6" per invoice, then a record "5"
// per client that received goods in the period (of every branch). A toolbar screen of the export
// frame without a branch list, opened by the menu right Form_ContiMasterVersaoHum; it only reads.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

namespace cv::exports::contmaster {

struct ConhecimentoContMaster {
    QString controle, conhecimento, classeCfop, cfop, cifFob, situacao;
    QString cnpjDestinatario, razaoDestinatario, ufDes, inscricaoDes, dipam;
    QDate emissao;
    double freteTotal = 0, aliquota = 0, freteIcms = 0;
};
struct NotaContMaster {
    QString notaFiscal;
    double valor = 0;
};
struct ClienteContMaster {
    QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, cep, inscricao;
};

// The records, each of its fixed width (the registrations cut to their 14 and 18 positions);
// `fator` is the percentage that scales the bill's freight and ICMS, not the invoices' values.
QString registroDoConhecimento(const ConhecimentoContMaster &b, double fator);
QString registroDaNota(const ConhecimentoContMaster &b, const NotaContMaster &n);
QString registroDoCliente(const ClienteContMaster &c);

class TForm_ContiMasterVersaoHum : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContiMasterVersaoHum(remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});

    data::ClientDataSet *ClientDataSet_Conhecimento, *ClientDataSet_NotaFiscal, *ClientDataSet_Cliente;

    void gera() override;
};

void registraTelasContMaster();

}  // namespace cv::exports::contmaster
