#pragma once
// Putting a bill of the delivery area or a pickup of the pickup area on an open delivery list of
// the service centre, and a pickup on a partner carrier's list: every check and question before
// the line goes out, in their order and with their texts. No widgets: the server is reached through
// ServidorDaAdicao, the user through the message sink; the lists are the panel's datasets.

#include "delivery/lists/InclusaoNaRelacao.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class QObject;

namespace cv::data { class ClientDataSet; }
namespace cv::delivery { class ServidorDaInclusaoRemoto; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::service {

// The pickup as the centre's result row holds it.
struct ColetaSelecionada {
    QString filialLancamento, controle, coleta, cnpjTransportadora;
    int volumes = 0;
    double peso = 0;
};

// A partner carrier's list as its grid row holds it.
struct ParceriaDaCentral {
    QString filial, numeroRE, serie, situacao;
};

// The pickup's line on a partner list.
struct LinhaDaParceria {
    ParceriaDaCentral lista;
    ColetaSelecionada coleta;
    QString notaFiscal;
    bool mover = false;    // "SIM": the user agreed to take it off the list that holds it
};

class ServidorDaAdicao {
public:
    virtual ~ServidorDaAdicao() = default;
    // In the server's order: the last row holds the bill now.
    virtual QList<delivery::ListaDaInclusao> consultaRE(const QString &filialLancamento, const QString &controle) = 0;
    virtual bool consultaCnhEmbarque(const QString &filialLancamento, const QString &controle) = 0;
    virtual std::optional<delivery::EmbarqueDaInclusao> consultaCnhAEmb(const QString &filialLancamento, const QString &controle) = 0;
    // The user agreed to move the bill ('C') or pickup ('L') off that list awaiting printing: the
    // list's provider moves it when the new line is applied.
    virtual void concordaComMudanca(char tipo, const QString &filialLancamento, const QString &controle,
                                    const delivery::ListaDaInclusao &de) = 0;
    virtual QString cidadeDoConhecimento(const QString &filialLancamento, const QString &controle) = 0;

    virtual bool existeColeta(const QString &filialOrigem, const QString &coleta) = 0;
    // The pickup by origin branch and number, with its sender's name.
    virtual std::optional<delivery::ColetaDaInclusao> leColeta(const QString &filialOrigem, const QString &coleta) = 0;
    virtual std::optional<QString> ocorrenciaDaColeta(const QString &filialLancamento, const QString &controle) = 0;
    virtual std::optional<delivery::ListaDaInclusao> listaDaColeta(const QString &filialLancamento, const QString &controle) = 0;
    // The partner list holding the pickup (its number in `relacaoDeEntrega`).
    virtual std::optional<delivery::ListaDaInclusao> parceriaDaColeta(const QString &filialLancamento, const QString &controle) = 0;
    // AdicionaColetaREParceria: empty when added, else the server's reason.
    virtual QString adicionaNaParceria(const LinhaDaParceria &linha) = 0;

    // ConsultaRelacaoDeEntregaNova (branch, "REC", "AGUARDANDO IMPRESSAO", "SI") and
    // ConsultaREParceria (session branch, "", "", "CA"): what the panel's datasets open next.
    virtual void preparaListas(const QString &filial) = 0;
    virtual void preparaParcerias(const QString &filial) = 0;
};

// The operational and general-data servers' methods and statements, every value bound.
class ServidorDaAdicaoRemoto : public ServidorDaAdicao {
public:
    ServidorDaAdicaoRemoto(QObject *dono, remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca);
    ~ServidorDaAdicaoRemoto() override;

    QList<delivery::ListaDaInclusao> consultaRE(const QString &filialLancamento, const QString &controle) override;
    bool consultaCnhEmbarque(const QString &filialLancamento, const QString &controle) override;
    std::optional<delivery::EmbarqueDaInclusao> consultaCnhAEmb(const QString &filialLancamento, const QString &controle) override;
    void concordaComMudanca(char tipo, const QString &filialLancamento, const QString &controle,
                            const delivery::ListaDaInclusao &de) override;
    QString cidadeDoConhecimento(const QString &filialLancamento, const QString &controle) override;
    bool existeColeta(const QString &filialOrigem, const QString &coleta) override;
    std::optional<delivery::ColetaDaInclusao> leColeta(const QString &filialOrigem, const QString &coleta) override;
    std::optional<QString> ocorrenciaDaColeta(const QString &filialLancamento, const QString &controle) override;
    std::optional<delivery::ListaDaInclusao> listaDaColeta(const QString &filialLancamento, const QString &controle) override;
    std::optional<delivery::ListaDaInclusao> parceriaDaColeta(const QString &filialLancamento, const QString &controle) override;
    QString adicionaNaParceria(const LinhaDaParceria &linha) override;
    void preparaListas(const QString &filial) override;
    void preparaParcerias(const QString &filial) override;

private:
    std::unique_ptr<delivery::ServidorDaInclusaoRemoto> m_inclusao;
    data::ClientDataSet *m_geral;
    remote::ConnectionBroker *m_operacional;
};

// What the adding needs of the centre: the lists' datasets (ClientDataSet_RelacaoDeEntrega with its
// nested bill and pickup lines, ClientDataSet_REParceria with its lines) and the result rows.
struct TelaDaAdicao {
    data::ClientDataSet *listas = nullptr, *parcerias = nullptr;
    data::ClientDataSet *conhecimentos = nullptr, *coletas = nullptr;   // the delivery and pickup results
    QString filialDaSessao;
    std::function<void()> focaColetas;                                    // the pickup grid takes the focus
};

class AdicaoNaRelacao {
public:
    AdicaoNaRelacao(ServidorDaAdicao &servidor, TelaDaAdicao tela) : m_servidor(servidor), m_tela(std::move(tela)) {}

    // The selected bill (delivery area) or pickup (pickup area) onto the selected open list; true
    // when the line was stored and the lists reloaded.
    bool AdicionaNaRelacaoDeEntrega(bool areaDeEntregas);
    // The selected pickup onto the selected partner list; true when the server added it.
    bool AdicionaColetaNaREParceria();

    // Reopen the open lists (on the list kept, case-insensitive, partial) and the partner lists.
    void recarregaListas(const QString &filial, const QString &manterRE = {});
    void recarregaParcerias();

private:
    bool adicionaConhecimento(const QString &numeroDaLista);
    bool adicionaColeta(const QString &numeroDaLista);
    // The line appended to the list's nested lines and applied with no refusal allowed: a refused
    // row goes to the reconcile dialog and the list goes back to what the server holds.
    bool gravaLinha(const char *nivel, const std::function<void(data::ClientDataSet &)> &preenche);
    bool pare();   // a stop of a pickup path: the pickup grid focused, false
    // The pickup's checks both paths share, in their order; none after a stop (its text shown).
    std::optional<delivery::ColetaDaInclusao> coletaLivre(const ColetaSelecionada &sel, const QString &filialDaLista,
                                                          const QString &fimDaOcorrencia);
    ColetaSelecionada coletaSelecionada() const;

    ServidorDaAdicao &m_servidor;
    TelaDaAdicao m_tela;
    QString m_filialDasListas;   // the branch whose open lists the grid shows
};

} // namespace cv::service
