#pragma once
// The base of the romaneio screens: a navigator register over DataSetProvider_Romaneio
// (ConnectionBroker_Operacional) with the bill rows nested, the "Consulta" tab (search by
// number, period or open ones), the "Manutenção" tab (number, date, destination, plate and
// driver, a panel for the screen's own bill search, the rows and their totals), new romaneio,
// row removal on Delete, save (F6), cancel of every unsent change (F7), delete (F8), F10/F11.
// A screen configures it with a ConfiguracaoDoRomaneio, sets its series (lendoSerieDeViagem()
// for the "ROMANEIO DE VIAGEM" series of the branch) and fills Panel_Pesquisa with the way it
// finds a bill (procuraConhecimento() hands the found one to incluiConhecimento());
// acrescenta() makes the row.

#include "manifests/RegrasDoRomaneio.h"
#include "platform/data/DataSetModel.h"
#include "platform/ui/RegisterScreen.h"

#include <optional>

class QComboBox;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBEdit; class DBLookupComboBox; }

namespace cv::manifests {

struct ConfiguracaoDoRomaneio {
    QString nome;                                  // "Form_RomaneioDeViagem"
    QString titulo;                                // "Romaneio de Viagem"
    TipoDeRomaneio tipo = TipoDeRomaneio::Viagem;
    QStringList modos;                             // number, period, open ones: the list's texts
    QList<ui::GridColumn> lista;                   // the romaneios' list
    QList<data::DataSetModel::Column> linhas;      // the bill rows' grid
    QString dicaDasLinhas;
    QString perguntaDaRetirada;                    // Delete in the rows' grid
    QString destinos;                              // the destination list's statement (":Filial")
    bool mostraMotorista = false;                  // the driver's name beside the plate
    // The row fields the totals add up (weight, cubed weight when shown, goods value, freight).
    QString campoPeso, campoPesoCubado, campoValor, campoFrete;
};

class BaseDoRomaneio : public ui::RegisterScreen, public RomaneioEmEdicao {
    Q_OBJECT
public:
    static constexpr int AbaConsulta = 0, AbaManutencao = 1;

    // Null broker: the module's own operational connection.
    BaseDoRomaneio(ConfiguracaoDoRomaneio config, remote::ConnectionBroker *operacional, QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Romaneio;
    data::ClientDataSet *ClientDataSet_Filial;
    // "Consulta"
    QComboBox *ComboBox_Pesquisa;
    QWidget *Panel_Romaneio, *Panel_Periodo;
    QLineEdit *Edit_Romaneio;
    QDateEdit *DateEdit_Inicio, *DateEdit_Fim;
    QPushButton *BitBtn_Pesquisar;
    // "Manutenção"
    ui::DBEdit *DBEdit_Romaneio, *DBEdit_Data, *DBEdit_Placa;
    ui::DBLookupComboBox *DBLookupComboBox_FilialDestino;
    QLabel *Label_Motorista;
    QWidget *Panel_Pesquisa;          // the screen's bill search goes here
    QTableView *DBGrid_Movimento;
    QLabel *Label_Quantidade, *Label_Peso, *Label_PesoCubado, *Label_ValorDaNota, *Label_Frete;

    // The bill rows of the current romaneio (null when closed).
    data::ClientDataSet *Movimento() const;
    const QString &serie() const { return m_serie; }
    void defineSerie(const QString &serie) { m_serie = serie; }
    // Reads the branch's "ROMANEIO DE VIAGEM" series; false (after the message) when it has none,
    // and the screen then closes as it opens.
    bool lendoSerieDeViagem();

    // "Consulta": the mode list's choice, and the search it runs.
    void ModoDePesquisa(int indice);
    void Pesquisa(ModoDeRomaneio modo);
    void NumeroExit();
    // The plate changed: its driver.
    void PlacaExit();
    // Delete in the rows' grid.
    void RetiraConhecimento();
    // Puts a found bill through the adding rule.
    InclusaoNoRomaneio incluiConhecimento(const EmbarqueDoConhecimento &c);
    // Reads the bill's boarding row and puts it through the adding rule; a failure or no row
    // shows its message (`semLinhas`).
    void procuraConhecimento(const char *sql, const data::Params &params, const QString &semLinhas);
    // The bill search by branch, series and number: each one asked for when empty, the number
    // zero-padded in its field; none after a message.
    std::optional<QString> numeroPesquisado(QLineEdit *filial, QLineEdit *serie, QLineEdit *numero);
    // Appends a bill row with these values (the key of the romaneio is filled here).
    void acrescentaLinha(const QList<std::pair<QString, QVariant>> &valores);
    void atualizaTotais();

    // RomaneioEmEdicao
    bool contem(const QString &filialLancamento, const QString &controle) const override;
    QString filialDestino() const override;
    void mostra(const QString &mensagem) override;
    bool pergunta(const QString &questao) override;

    remote::ConnectionBroker *operacional() const { return m_operacional; }
    const ConfiguracaoDoRomaneio &configuracao() const { return m_cfg; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void novoRomaneio();
    bool m_semSerie = false;
    ConfiguracaoDoRomaneio m_cfg;
    remote::ConnectionBroker *m_operacional;
    QString m_serie;
    data::DataSetModel *m_modeloDasLinhas = nullptr;
};

// The values a new bill row takes from the first row of a bill's read: each pair names the row
// field and the read's column (matched whatever its case); none when the read found no row.
QList<std::pair<QString, QVariant>> valoresDaLeitura(const data::DataPacket &p,
                                                     std::initializer_list<std::pair<const char *, const char *>> campos);

// The pieces of a bill search panel: a row without margins named `nome`, and a labelled field
// of `largura` characters.
QWidget *painelDaPesquisaDoRomaneio(QWidget *pai, const char *nome, QHBoxLayout *&h);
QLineEdit *campoDaPesquisaDoRomaneio(QWidget *painel, QHBoxLayout *h, const char *rotulo, const char *nome, int largura);

} // namespace cv::manifests
