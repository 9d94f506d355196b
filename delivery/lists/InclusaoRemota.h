#pragma once
// The adding checks' server and user on the entry screens: the operational server's methods and
// providers (ConsultaNota, ConsultaCnh, ConsultaRE, ConsultaCnhAEmb, ConsultaCnhEmbarque,
// DisponibilizaConhecimentoParaEntrega, ConcordaComMudancaDeRelacao), the scratch queries through
// DataSetProvider_Geral, ExisteColeta on the general-data server; the messages through the
// message sink, the bill chooser PesquisaConhecimentoPelaNota and the store chooser.

#include "delivery/lists/InclusaoNaRelacao.h"

#include <functional>

namespace cv::data { class ClientDataSet; struct DataPacket; }
namespace cv::remote { class ConnectionBroker; }

class QObject;
class QWidget;

namespace cv::delivery {

// The pickup of a read's first row (the adding reads' columns: key, origin, number, series,
// sender and its name, situation, weight, volumes).
ColetaDaInclusao coletaDaInclusao(const data::DataPacket &p);

class ServidorDaInclusaoRemoto : public ServidorDaInclusao {
public:
    ServidorDaInclusaoRemoto(QObject *dono, remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca);

    // The campaign screens' datasets, for the store chooser and the dialogs.
    data::ClientDataSet *ClientDataSet_MaisDeUmaLoja;

    QList<NotaDaInclusao> consultaNota(const QString &primeiro, const QString &segundo, const QString &modo) override;
    std::optional<ConhecimentoDaInclusao> consultaCnh(const QString &filialOrigem, const QString &serie, const QString &numero) override;
    std::optional<ConhecimentoDaInclusao> leConhecimento(const QString &filialLancamento, const QString &controle) override;
    QList<ListaDaInclusao> consultaRE(const QString &filialLancamento, const QString &controle) override;
    bool consultaCnhEmbarque(const QString &filialLancamento, const QString &controle) override;
    std::optional<EmbarqueDaInclusao> consultaCnhAEmb(const QString &filialLancamento, const QString &controle) override;
    std::optional<OcorrenciaDaInclusao> ocorrenciaDaNota(const QString &notaFiscal) override;
    std::optional<OcorrenciaDaInclusao> ultimaOcorrencia(const QString &filialLancamento, const QString &controle) override;
    bool tornaDisponivel(const QString &filialLancamento, const QString &controle, QString &motivo) override;
    void concordaComMudanca(char tipo, const QString &filialLancamento, const QString &controle, const ListaDaInclusao &de) override;
    bool existeColeta(const QString &filialOrigem, const QString &coleta) override;
    std::optional<ColetaDaInclusao> leColeta(const QString &filialOrigem, const QString &coleta) override;
    std::optional<ColetaDaInclusao> leColetaComLista(const QString &filialOrigem, const QString &coleta) override;
    std::optional<QString> ocorrenciaDaColeta(const QString &filialLancamento, const QString &controle) override;
    std::optional<ListaDaInclusao> listaDaColeta(const QString &filialLancamento, const QString &controle) override;
    QStringList clientesDaLoja(const QString &numeroDaLoja) override;
    QString bandeiraDaCampanha(const QString &filial, const QString &campanha) override;
    QList<ConhecimentoDaInclusao> conhecimentosDaLoja(const QString &filial, const QString &campanha, const QString &cnpj) override;

private:
    data::ClientDataSet *m_provedor, *m_geral;
    remote::ConnectionBroker *m_operacional, *m_licenca;
};

class ConversaDaTela : public ConversaDaInclusao {
public:
    // `lojas`: the dataset the store chooser shows, opened by the caller's server.
    ConversaDaTela(QWidget *tela, ServidorDaInclusaoRemoto *servidor) : m_tela(tela), m_servidor(servidor) {}
    void avisa(const QString &mensagem) override;
    bool pergunta(const QString &pergunta) override;
    std::optional<std::pair<QString, QString>> escolheConhecimento(const QString &notaFiscal) override;
    std::optional<QString> escolheLoja(const QString &numeroDaLoja, const QString &bandeira) override;

private:
    QWidget *m_tela;
    ServidorDaInclusaoRemoto *m_servidor;
};

} // namespace cv::delivery
