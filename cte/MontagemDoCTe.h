#pragma once
// The CT-e batch build: each marked bill of the batch screen's rows becomes one CT-e record of
// the layout dataset, numbered by the server, and the batch XML comes back. No widget and no
// session global: the screen and the server's own sender hand in the settings, the look-ups
// and the two server calls.
//
//     MontaLoteCTe montagem(dataSet, configuracao, consultas, servidor);
//     const QString xml = montagem.monta(bills, &batchList, "000000123");
//
// Fields are addressed by their XPath in the layout (the mapping gives each its numbered name),
// so one build serves the layouts 1.03, 1.04 and 2.00.

#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

namespace cv::data { class ClientDataSet; class Field; }
namespace cv::fiscal { class TfdCTeDataSet; class XsdClientDataSetHandler; }

namespace cv::cte {

// The session settings the build reads (compared trimmed).
struct ConfiguracaoDoLote {
    QString filial, uf, cidade, cnpjFilial, inscricao, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cep, fone;
    QString nomeFantasia, login, versaoManualCTe, ambiente, tipoDeImpressao, optanteSimplesNacional, regimeDeApuracao;
    double diasDeTolerancia = 0;
    QString tipoDeCobertura, nomeDaSeguradora, numeroDaApolice;
    QDate dataDoServidor;   // the batch screen's server date
};

// The build's look-ups. A look-up that finds nothing gives empty texts; a database error is
// thrown and ends the build.
class ConsultasDoLote {
public:
    virtual ~ConsultasDoLote() = default;
    struct DadosDaFilial {
        QString codigoIbge, rntrc;
    };
    virtual DadosDaFilial dadosDaFilial(const QString &filial) = 0;
    virtual QString codigoIbge(const QString &cidade, const QString &uf) = 0;
    // The fixed issuer names of an installation's branch (xNome, xFant); nullopt: none.
    virtual std::optional<std::pair<QString, QString>> nomeDoEmitente(const QString &instalacao, const QString &filial) = 0;
    // The first DACTEOrigemComplemento equal to the given one (empty when none).
    virtual QString chaveDoComplemento(const QString &dacteOrigem) = 0;
    struct Vendedor {
        QString vendedor, nome, cobranca;
    };
    virtual std::optional<Vendedor> vendedorDoPagador(const QString &cnpj) = 0;
    // Due date of the payer's oldest open instalment.
    virtual std::optional<QDate> vencimentoEmAberto(const QString &cnpj) = 0;
    virtual QString motoristaDoVeiculo(const QString &placa) = 0;
    virtual QString observacaoDaTarifa(const QString &tabela, const QString &vigencia, const QString &rota, const QString &tarifa) = 0;
    virtual QString usuarioDaCotacao(const QString &filial, const QString &controle) = 0;
    struct Coleta {
        QString usuario, coleta, filialLancamento;
    };
    virtual std::optional<Coleta> coleta(const QString &filial, const QString &controle) = 0;
};

// The two server calls; a failure is thrown.
class ServidorDoLote {
public:
    virtual ~ServidorDoLote() = default;
    virtual QString dataDoCTe(const QString &filial) = 0;
    virtual QString controleDeNumeracaoCTe(const QString &filialLancamento, const QString &controle, const QString &serie,
                                           QString &codigoUF, const QString &lote, const QString &versao) = 0;
};

// The build stopped on a bill: nothing of the batch may be signed or sent.
class ErroDaMontagem : public std::runtime_error {
public:
    explicit ErroDaMontagem(const QString &mensagem) : std::runtime_error(mensagem.toStdString()), m_mensagem(mensagem) {}
    const QString &mensagem() const { return m_mensagem; }

private:
    QString m_mensagem;
};

// The text rules shared by the issuer and the parties.
namespace regra {
QString inscricao(const QString &ie);
struct Documento {
    QString cnpj, cpf;
};
Documento documento(const QString &cnpjOuCpf);
QString logradouro(const QString &tipo, const QString &rua, const QString &separador);
QString numero(const QString &numero, const QString &instalacao);
QString municipio(const QString &codigoComPontos);   // "35.503.08" -> "3550308"
QString cep(const QString &cep);
QString fone(const QString &fone, int minimo = 6, int maximo = 14);   // digits only, or empty
QString dinheiro(double valor);                       // "1000000.00"
QString aliquota(double valor);                       // "12.00"
QString peso(double valor, const QString &instalacao);
QString pesoDaNota(double valor);
QString volumes(double valor);
} // namespace regra

class MontaLoteCTe {
public:
    MontaLoteCTe(fiscal::TfdCTeDataSet &dataSet, const ConfiguracaoDoLote &configuracao, ConsultasDoLote &consultas,
                 ServidorDoLote &servidor);
    ~MontaLoteCTe();

    // Builds the rows whose Marcada is "SIM", appends each to `lista` (when given) and returns
    // the batch XML. Throws ErroDaMontagem (or the dataset's error) and then returns nothing.
    QString monta(data::ClientDataSet &ctes, data::ClientDataSet *lista, const QString &lote);

    // Every XPath this build wrote, for the check against the mapping files.
    const QSet<QString> &caminhosEscritos() const { return m_escritos; }

private:
    struct Identidade;
    class RespostasDoLote;
    void montaUm(data::ClientDataSet &ctes, data::ClientDataSet *lista, const QString &lote);
    Identidade identidade(data::ClientDataSet &ctes, const QString &lote);
    void ide(data::ClientDataSet &ctes, const Identidade &id);
    void toma4(data::ClientDataSet &ctes);
    void complemento(data::ClientDataSet &ctes);
    void emitente();
    void partes(data::ClientDataSet &ctes);
    void valores(data::ClientDataSet &ctes);
    void cargaEModal(data::ClientDataSet &ctes);
    void observacoes(data::ClientDataSet &ctes);
    void documentos(data::ClientDataSet &ctes, const Identidade &id);
    void componentes(data::ClientDataSet &ctes);
    void quantidades(data::ClientDataSet &ctes);
    void restantes(const Identidade &id);
    void modaisVazios();
    void gruposVazios();

    void vazios(const QString &prefixo, std::initializer_list<const char *> campos);
    void entradaVazia(const QString &parte, const QString &prefixo, std::initializer_list<const char *> campos);

    QString nomeDoCampo(const QString &xpath);
    void incluiParte(const QString &nome);
    void salvaParte(const QString &nome);
    fiscal::XsdClientDataSetHandler *parte(const QString &nome);
    // The bill rows' columns, each found once per batch.
    data::Field *coluna(data::ClientDataSet &ds, const char *nome);
    QString textoDaLinha(data::ClientDataSet &ds, const char *nome);
    double valorDaLinha(data::ClientDataSet &ds, const char *nome);
    QString aparado(data::ClientDataSet &ds, const char *nome);
    void escreve(const QString &xpath, const QString &valor);
    QString le(const QString &xpath);
    bool vm103() const;
    bool vm104() const;
    bool vm200() const;
    QString fone(const QString &texto) const;

    fiscal::TfdCTeDataSet &m_ds;
    ConfiguracaoDoLote m_cfg;
    // Each look-up asked once per batch: fifty bills of one payer and one city are one call each.
    std::unique_ptr<RespostasDoLote> m_respostas;
    ServidorDoLote &m_servidor;
    QString m_dataDoServidor, m_codigoUF, m_municipioDaFilial, m_rntrc;
    QSet<QString> m_escritos;
    // Names resolved once per batch: the layout's (case-folded, as the dataset keys them), the
    // parts' handlers and the bill rows' fields.
    QHash<QString, QString> m_nomes;
    QHash<QString, fiscal::XsdClientDataSetHandler *> m_partes;
    QHash<std::pair<const data::ClientDataSet *, const char *>, data::Field *> m_colunas;
};

} // namespace cv::cte

namespace cv::remote { class ConnectionBroker; }
namespace cv::data { struct Param; struct DataPacket; }

namespace cv::cte {

// Runs one look-up statement with its named parameters.
using ExecutaConsultaDoLote = std::function<data::DataPacket(const QString &sql, const QList<data::Param> &params)>;

// The look-ups through the generic provider of the operational server, or, on the server
// itself, through the given statement runner: the same statements either way.
class ConsultasNoServidor : public ConsultasDoLote {
public:
    explicit ConsultasNoServidor(remote::ConnectionBroker &operacional);
    explicit ConsultasNoServidor(ExecutaConsultaDoLote executa) : m_executa(std::move(executa)) {}
    DadosDaFilial dadosDaFilial(const QString &filial) override;
    QString codigoIbge(const QString &cidade, const QString &uf) override;
    std::optional<std::pair<QString, QString>> nomeDoEmitente(const QString &instalacao, const QString &filial) override;
    QString chaveDoComplemento(const QString &dacteOrigem) override;
    std::optional<Vendedor> vendedorDoPagador(const QString &cnpj) override;
    std::optional<QDate> vencimentoEmAberto(const QString &cnpj) override;
    QString motoristaDoVeiculo(const QString &placa) override;
    QString observacaoDaTarifa(const QString &tabela, const QString &vigencia, const QString &rota, const QString &tarifa) override;
    QString usuarioDaCotacao(const QString &filial, const QString &controle) override;
    std::optional<Coleta> coleta(const QString &filial, const QString &controle) override;

private:
    data::DataPacket consulta(const char *sql, const QList<data::Param> &params);
    ExecutaConsultaDoLote m_executa;
};

// DataDoCTe and ControleDeNumeracaoCTe on the operational server.
class NumeracaoNoServidor : public ServidorDoLote {
public:
    explicit NumeracaoNoServidor(remote::ConnectionBroker &operacional) : m_operacional(operacional) {}
    QString dataDoCTe(const QString &filial) override;
    QString controleDeNumeracaoCTe(const QString &filialLancamento, const QString &controle, const QString &serie, QString &codigoUF,
                                   const QString &lote, const QString &versao) override;

private:
    remote::ConnectionBroker &m_operacional;
};

} // namespace cv::cte
