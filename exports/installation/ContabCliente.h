#pragma once
// The installation's register files: "Integração Contabilidade Porvendil" writes the drivers, the
// clients and the vehicles as three files of whole registers, fields separated by one blank;
// "Integração Contabilidade Porvendil - Arquivo de Clientes" writes the parties of a period's bills
// as 315-character lines numbered without gaps. Panel screens of the export frame opened by the
// menu rights Form_ContabCliente and Form_ContabilCliente; they only read.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

namespace cv::exports::installation {

struct EnderecoDeRegistro {
    QString nome, tipoDeEndereco, endereco, numero, cidade, uf, cep;
};
QString linhaDoMotorista(const EnderecoDeRegistro &e, const QString &cnpjCpf, const QString &rg, const QString &cnh, const QString &inss);
QString linhaDoClienteDoRegistro(const EnderecoDeRegistro &e, const QString &cnpj, const QString &inscricao);
struct VeiculoDoRegistro {
    QString marca, modelo, ano, placa, chassi, cidade, uf, registro, proprioParticular;
    double capacidadeCubica = 0;
};
QString linhaDoVeiculo(const VeiculoDoRegistro &v);

struct ParteDoArquivo {
    QString uf, fantasia, razaoSocial, tipoDeEndereco, endereco, numero, cidade, bairro, cep, cnpj, inscricao, contato;
};
// The clients file's line of the `sequencia`-th party written.
QString linhaDaParte(const ParteDoArquivo &p, int sequencia);

class TForm_ContabCliente : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContabCliente(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_Motorista = nullptr, *ClientDataSet_Cliente = nullptr, *ClientDataSet_Veiculo = nullptr;
    void gera() override;
};

class TForm_ContabilCliente : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContabilCliente(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_Arquivo = nullptr, *ClientDataSet_Cliente = nullptr;
    void gera() override;
};

}  // namespace cv::exports::installation
