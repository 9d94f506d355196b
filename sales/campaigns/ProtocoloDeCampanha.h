#pragma once
// The delivery (or withdrawal) protocol of one store of a campaign: a dot-matrix page per store
// with the campaign, the store and its address, the materials with boxes to tick and the receipt
// the store's employee signs. The layout is a declaration over what one store prints; the print
// routine reads that through the commercial server and sends one job per store.

#include "platform/print/TextLayout.h"

#include "sales/campaigns/ApoioDasTelas.h"

#include <QList>
#include <QString>
#include <QWidget>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTableView;
class QToolButton;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

// What one store's protocol prints, already as printed: trimmed, accents removed where the
// protocol removes them.
struct DadosDoProtocolo {
    QString tipo;   // "ENTREGA" or "RETIRA"
    QString firma, foneDaFilial;
    QString bandeira, campanha, descricaoDaCampanha;
    QString criador, celularDoCriador, impressor, celularDoImpressor, observacao;
    QString numeroDaLoja, fantasia, roteiro, endereco, complemento, telefone, bairro, cidade, uf, cep;
    QString ordem;
    int totalDeProtocolos = 0;
    struct Material {
        QString descricao;
        double quantidade = 0;
    };
    QList<Material> materiais;
};

// The layout: Epson, 10 characters per inch, 8 lines per inch, 88 lines by 80 columns, printed
// without a preview; header of lines 1-24 on every page, two lines per material from line 25,
// the receipt of lines 71-85 before every page break and at the end.
const print::layout::TextLayout &layoutDoProtocolo();

// The layout's source over one store's data.
class FonteDoProtocolo : public print::layout::LayoutSource {
public:
    explicit FonteDoProtocolo(DadosDoProtocolo dados) : m_d(std::move(dados)) {}
    QString text(const QString &field) const override;
    double number(const QString &field) const override;
    bool isNull(const QString &field) const override;
    int rowCount(const QString &list) const override;
    QString rowText(const QString &list, int row, const QString &field) const override;
    double rowNumber(const QString &list, int row, const QString &field) const override;
    bool predicate(const QString &name) const override;
    QStringList lookup(const QString &name) const override;

private:
    DadosDoProtocolo m_d;
};

// Reads one store of the campaign (its row, materials, address extras and the campaign's
// people) through the commercial server, for the session's branch and user. False when the
// store is not there; a server error raises.
bool leDadosDoProtocolo(remote::ConnectionBroker *comercial, const QString &filial, const QString &campanha, const QString &bandeira,
                        const QString &tipo, const QString &cnpjDestinatario, int totalDeProtocolos, DadosDoProtocolo &dados);

// One store's protocol as one print job; true once the job went out.
bool ImprimeProtocoloDeCampanha(remote::ConnectionBroker *comercial, const QString &Filial, const QString &CodigoDaCampanha,
                                const QString &CodigoDaBandeira, const QString &Tipo, const QString &CnpjDestinatario, int totalDeProtocolos);

// The protocol screen's lists, which the grouping screen shows too: the campaign list on
// DataSetProvider_CampanhaVRK with its brands, stores and materials nested, and their grids
// (brands, stores, materials) laid into `pai`, the stores and materials sorted by a title click.
struct ListasDoProtocolo {
    data::ClientDataSet *campanhas, *bandeiras, *lojas, *produtos;
};
ListasDoProtocolo listasDoProtocolo(QObject *dono, remote::ConnectionBroker *comercial);
void gradesDoProtocolo(QWidget *pai, const ListasDoProtocolo &l, QTableView *&bandeiras, QTableView *&lojas, QTableView *&produtos);

// Impressão de Protocolo de Entrega: the session branch's campaigns found four ways, the stores
// narrowed by typing order or route and ordered four ways, and the protocols printed for the whole
// campaign, one brand or one store. The printing user is recorded by the server
// (RegistraImpressaoDeProtocolo) once every job went out.
class TForm_ImpressaoDeProtocolo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ImpressaoDeProtocolo(remote::ConnectionBroker *comercial = nullptr, QWidget *parent = nullptr);

    enum Consulta { Periodo, Cliente, Descricao, Numero };
    enum Escopo { CampanhaInteira, UmaBandeira, UmDestinatario };

    QComboBox *ComboBox_ConsultarPor = nullptr;
    QStackedWidget *Paineis = nullptr;
    QDateEdit *DateTimePicker_Inicio = nullptr, *DateTimePicker_Fim = nullptr;
    QLineEdit *Edit_Cliente = nullptr;
    QDateEdit *DateTimePicker_InicioCliente = nullptr, *DateTimePicker_FimCliente = nullptr;
    QLineEdit *Edit_Descricao = nullptr, *Edit_CodigoDaCampanha = nullptr;
    QPushButton *Button_Consultar = nullptr;
    QRadioButton *RadioButton_Recibo = nullptr, *RadioButton_Roteiro = nullptr;
    QLineEdit *Edit_ReciboInicial = nullptr, *Edit_ReciboFinal = nullptr, *Edit_Roteiro = nullptr;
    QComboBox *ComboBox_Ordem = nullptr;   // "Digitação", "Nome Loja", "Numero Loja", "Roteiro"
    QRadioButton *RadioButton_Entrega = nullptr, *RadioButton_Retira = nullptr;
    QComboBox *ComboBox_TipoDeImpressao = nullptr;
    QToolButton *ToolButton_Imprimir = nullptr, *ToolButton_Configurar = nullptr;
    QTableView *DBGrid_Campanhas = nullptr, *DBGrid_Bandeiras = nullptr, *DBGrid_Lojas = nullptr, *DBGrid_Produtos = nullptr;
    QLabel *Label_TotalGeral = nullptr;
    data::ClientDataSet *ClientDataSet_CampanhaVRK = nullptr, *ClientDataSet_CampanhaBandeira = nullptr,
                        *ClientDataSet_CampanhaDestino = nullptr, *ClientDataSet_CampanhaProdutos = nullptr;

    // Several clients of one name: the look-up that picks one (a test puts its own).
    EscolheCliente escolheCliente;
    // One store's job (a test counts them instead of printing).
    std::function<bool(const QString &filial, const QString &campanha, const QString &bandeira, const QString &tipo, const QString &cnpj,
                       int total)>
        imprimeLoja;

    void Consultar();
    bool ClienteSaiu();
    bool NumeroSaiu();
    bool ReciboSaiu(QLineEdit *campo);
    void ReciboEscolhido();
    void RoteiroEscolhido();
    // The filter and the order in force, on the current brand's stores.
    void aplicaFiltroEOrdem();
    // The checks, then every store of the chosen scope; the number of protocols printed.
    int Imprimir();

private:
    void atualizaTotais();
    remote::ConnectionBroker *m_comercial;
    QString m_cnpjDoCliente;
};

} // namespace cv::sales
