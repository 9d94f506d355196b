#pragma once
// The base of the two trip emission screens, the manifest's (TForm_EmissaoDemanifesto) and the
// MDF-e's (TForm_EmissaoDeMDFe): the connections, the trip packet's levels and the widgets both
// show under the same names, and the steps both take alike: a new trip's values, the plate's
// driver and owner, the manifest's and the trip's totals, the insured limit, adding a bill to
// the manifest and taking it off with its history line, saving the packet and the contract.
// Each screen lays its own pages (their building order is its tab order) and adds its own
// steps; the base lays no widget by itself, it makes the shared ones where a screen asks.

#include "manifests/CarregaConhecimentos.h"
#include "manifests/ControlesDaViagem.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/DataNavigator.h"

#include <QDate>
#include <QWidget>

#include <array>
#include <functional>

class QComboBox;
class QFormLayout;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBDateEdit; class DBLookupComboBox; }

namespace cv::manifests {

class FonteDoManifesto;

class BaseDaEmissao : public QWidget {
    Q_OBJECT
public:
    ~BaseDaEmissao() override;

    // The trip packet, the destination branches and the trip's totals.
    data::ClientDataSet *ClientDataSet_Viagem = nullptr, *ClientDataSet_ViagemManifesto = nullptr,
                        *ClientDataSet_Filial = nullptr, *ClientDataSet_TotalGeral = nullptr;
    double LimiteSegurado = 0;

    QTabWidget *PageControl_Documentos = nullptr;
    QToolButton *BitBtn_Primeiro = nullptr, *BitBtn_Anterior = nullptr, *BitBtn_Proximo = nullptr, *BitBtn_Ultimo = nullptr,
                *BitBtn_Novo = nullptr, *BitBtn_Deletar = nullptr, *BitBtn_Confirmar = nullptr, *BitBtn_Cancelar = nullptr,
                *BitBtn_ContratoDeFrete = nullptr, *BitBtn_Ajuda = nullptr, *BitBtn_Fechar = nullptr;
    QTableView *DBGrid_Consulta = nullptr, *DBGrid_Observacao = nullptr, *DBGrid_Manifesto = nullptr;
    // The trip.
    ui::DBEdit *DBEdit_NumeroDaViagem = nullptr, *DBEdit_Placa = nullptr, *DBEdit_SegundaPlaca = nullptr,
               *DBEdit_HoraSaida = nullptr, *DBEdit_HoraPrevisaoChegada = nullptr, *DBEdit_Conferente = nullptr,
               *DBEdit_Arrumador = nullptr, *DBEdit_Lacre = nullptr;
    ui::DBDateEdit *DBDateEdit_Emissao = nullptr, *DBDateEdit_DataSaida = nullptr, *DBDateEdit_DataPrevisaoChegada = nullptr;
    // The manifest and its bill entry.
    ui::DBLookupComboBox *DBLookupComboBox_FilialDestino = nullptr;
    ui::DataNavigator *DBNavigator_Manifesto = nullptr;
    QComboBox *ComboBox_Acesso = nullptr;
    QPushButton *BitBtn_Incluir = nullptr;
    // The current manifest's five totals; the trip's invoice value and weight.
    QLabel *Label_TotalDeCtrc = nullptr, *Label_TotalVolumes = nullptr, *Label_TotalPeso = nullptr,
           *Label_TotalValorDaNota = nullptr, *Label_TotalFreteTotal = nullptr;
    QLabel *Label_ViagemValorDaNota = nullptr, *Label_ViagemPeso = nullptr;

protected:
    // Null brokers: the module's own (dmConexao).
    BaseDaEmissao(const char *nome, const QString &titulo, remote::ConnectionBroker *operacional, remote::ConnectionBroker *licenca,
                  QWidget *parent);

    remote::ConnectionBroker *operacional() const { return m_operacional; }
    remote::ConnectionBroker *licenca() const { return m_licenca; }

    // A dataset of this screen on `broker`.
    data::ClientDataSet *novoConjunto(const char *nome, remote::ConnectionBroker *broker,
                                      const QString &provider = QStringLiteral("DataSetProvider_Geral"));
    // The current manifest's bill rows, the dataset the totals, the bills grid and the bill
    // steps work on; set by the screen once its levels exist.
    void defineConhecimentos(data::ClientDataSet *conhecimentos) { m_conhecimentos = conhecimentos; }
    data::ClientDataSet *conhecimentos() const { return m_conhecimentos; }

    // The workstation's provisional number: unique within the packet; the server gives the final one.
    static QString numeroProvisorio(int largura);

    bool viagemAberta() const;
    bool viagemEmEdicao() const;

    // ApplyUpdates of the whole packet, then what the screen shows after it (aplicado()); false
    // when the server refused a row.
    bool aplica();
    virtual void aplicado() {}

    // Appends a trip dated `hoje` at `filial`, waiting for release, with its provisional number
    // and the departure and arrival at noon of that day and the next; `proprios` follow.
    void iniciaViagem(const QString &filial, const QDate &hoje, const QList<std::pair<const char *, QVariant>> &proprios = {});
    // The typed plate's check: a refused vehicle sends the focus back to the plate; a refused
    // driver or owner drops the new trip; an accepted one writes the driver's name (into
    // `campoDoNome`), the owner and the driver. The outcome, for the screen's own next step.
    PlacaDaViagem conferePlaca(const QString &placa, const char *campoDoNome);
    // The limit of insured goods value on one trip of `filial`; none (0) when it cannot be read.
    double leLimiteSegurado(const QString &filial);

    // The toolbar's trip navigation and editing buttons, First to Cancel, with the screen's eight
    // captions; then, at the bar's right end, "Ajuda" and "&Fechar".
    void montaBotoesDaViagem(QHBoxLayout *barra, const std::array<QString, 8> &textos);
    void montaFimDaBarra(QHBoxLayout *barra);
    // The trip's departure and expected arrival (date and hour, the hours with `mascaraDaHora`),
    // checker, loader and seal, in this order, on `pai`.
    void montaSaidaEEquipe(QWidget *pai, const QString &mascaraDaHora);

    // The manifest's widgets both screens make alike, each where its screen asks for it.
    void montaTotaisDoManifesto(QFormLayout *totais, const QString &rotuloDosConhecimentos);
    ui::DBLookupComboBox *novaFilialDestino(QWidget *pai);
    // The manifests' navigator: Insert makes a new manifest; Post saves the packet (after
    // writing the typed fields when `gravaOsCampos`).
    ui::DataNavigator *novoNavegadorDosManifestos(QWidget *pai, ui::DataNavigator::Buttons botoes, bool gravaOsCampos,
                                                  std::function<void()> novoManifesto);
    // The bills grid, with Delete watched by the screen's event filter.
    QTableView *novaGradeDosConhecimentos(QWidget *pai, const char *nome, const QList<data::DataSetModel::Column> &colunas);
    // The current manifest's totals follow its bill rows.
    void acompanhaOsConhecimentos(const std::function<void()> &atualiza);

    void mostraTotaisDoManifesto();
    // The trip's totals of the bills on its manifests of `serie`, read again from the server.
    struct TotaisDaViagem {
        double frete = 0, valor = 0, volumes = 0, peso = 0;
    };
    TotaisDaViagem leTotaisDaViagem(const QString &serie);

    // The bill entry: the current manifest, the options both screens give, and the adding
    // itself (a failure is shown here).
    ManifestoAtual manifestoAtual() const;
    OpcoesDaInclusao opcoesDaInclusao() const;
    DesfechoDaInclusao incluiNoManifesto(FonteDoManifesto &fonte, const OpcoesDaInclusao &opcoes);
    // The current bill taken off its manifest: its history line `historico` first (a server
    // refusal raises and leaves the bill), then the packet saved.
    void retiraDoManifesto(const QString &historico);
    // "Contrato de Frete" on the current trip.
    void abreContratoDaViagemAtual();

private:
    remote::ConnectionBroker *m_operacional;
    remote::ConnectionBroker *m_licenca;
    data::ClientDataSet *m_conhecimentos = nullptr;
};

} // namespace cv::manifests
