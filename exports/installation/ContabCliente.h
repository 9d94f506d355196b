#pragma once
// The installation's register files: "Integração Contabilidade Porvendil" writes the drivers, the
// clients and the vehicles as three files of whole registers, fields separated by one blank;
// "Integração Contabilidade Porvendil - Arquivo de Clientes" writes the parties of a period's bills
// as 315-character lines numbered without gaps. Panel screens of the export frame opened by the
// menu rights Form_ContabCliente and Form_ContabilCliente; they only read.
#include "exports/frame/TelaDeExportacao.h"

#include <QDate>

#include <optional>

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

// The bills file's lines: a bill with its invoices (in their order) and its cubage sums (none:
// no cubage row), and a party of those bills.
struct NotaPorvendil {
    QString notaFiscal;
    double valor = 0, peso = 0;
};
struct CubagemPorvendil {
    double altura = 0, largura = 0, comprimento = 0;
};
struct ConhecimentoPorvendil {
    QString conhecimento, serie, especie, natureza, cnpjRemetente, cnpjDestinatario, cnpjConsignatario, cnpjPagador, cifFob, classeCfop, cfop,
        situacao, observacao, cidade, uf, desTipoDeEndereco, desEndereco, desNumero, desCidade, desUf, desCep, remCidade, remUf;
    QDate emissao;
    qint64 volumes = 0;
    double pesoCubado = 0, fretePeso = 0, freteValor = 0, freteCat = 0, freteDespacho = 0, freteGris = 0, freteOutros = 0, base = 0, icms = 0,
           aliquota = 0, pedagio = 0, coleta = 0, freteTotal = 0;
    QList<NotaPorvendil> notas;
    std::optional<CubagemPorvendil> cubagem;
};
QString linhaCnh(const ConhecimentoPorvendil &b);
QString linhaCli(const ParteDoArquivo &p);

class TForm_ContabCliente : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContabCliente(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_Motorista = nullptr, *ClientDataSet_Cliente = nullptr, *ClientDataSet_Veiculo = nullptr;
    void gera() override;
};

// "Integração Contabilidade Porvendil": the branch's bills file ("CNH") and their parties' file
// ("CLI"), quoted comma records; "Cancelar" during a run drops the file being written.
class TForm_Contabilidade : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_Contabilidade(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    QPushButton *Button_Cancelar = nullptr;
    data::ClientDataSet *ClientDataSet_Arquivo = nullptr, *ClientDataSet_ConhecimentoNota = nullptr, *ClientDataSet_ConhecimentoCubagem = nullptr,
                        *ClientDataSet_Cliente = nullptr;
    void gera() override;
    void Button_CancelarClick();

private:
    bool m_cancelado = false;
};

class TForm_ContabilCliente : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    explicit TForm_ContabilCliente(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    data::ClientDataSet *ClientDataSet_Arquivo = nullptr, *ClientDataSet_Cliente = nullptr;
    void gera() override;
};

}  // namespace cv::exports::installation
