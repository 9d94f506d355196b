#pragma once
// "Relatório de Entrega de Pedidos/NF's por Setor" (menu Form_EntregaDePedidosPorSetor): the
// branch's bills waiting for delivery or shipment and its typed orders of a period, by delivery
// sector, with the load each document is on: one line per sector (synthetic) or a page per
// sector (analytic), laid in lines and columns through TImpressao on an A4 page. The last
// result is printed again while nothing of the choice changed.

#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

class QCheckBox;
class QComboBox;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace cv::data { class ClientDataSet; }
namespace cv::ui { class MaskEdit; }

namespace cv::loads::reports {

enum class DocumentosDaEntrega { Notas, Pedidos, Ambos };

struct EscolhaDaEntrega {
    DocumentosDaEntrega documentos = DocumentosDaEntrega::Notas;
    bool aguardandoEntrega = true, aguardandoEmbarque = true;
    QDate inicio, fim;
    QString filial;
    QString remetente = QStringLiteral("%"), destinatario = QStringLiteral("%");   // a CNPJ as typed, "%" for all

    bool operator==(const EscolhaDaEntrega &o) const = default;
};

// The statement of a choice; with no waiting state ticked the bills waiting for delivery.
shell::ConsultaDoRelatorio consultaDaEntrega(const EscolhaDaEntrega &e);

struct DocumentoDaEntrega {
    QString chaveDoSetor, bairro, tipo, numero, serie, controle, destinatario, cidade, bairroDoDestinatario, carga;
    QDate emissao;
    double valor = 0, peso = 0;
};
QList<DocumentoDaEntrega> documentosDaEntrega(data::ClientDataSet &ds);

// The rows as each layout prints them (a stable sort on the workstation, so both engines
// print alike): by sector name for the synthetic one, by sector key and number for the analytic.
void ordenaDocumentosDaEntrega(QList<DocumentoDaEntrega> &linhas, bool analitico);

struct CabecaDaEntrega {
    QString dataHora, inicio, fim;
};
// The page report; `passo` is called after each row (the screen's progress).
print::PageDocument relatorioDaEntrega(const QList<DocumentoDaEntrega> &linhas, bool analitico, const CabecaDaEntrega &cabeca,
                                       const std::function<void()> &passo = {});
// The grid's steps in millimetres: a column is the width of "W" in the body's font, a line 2.5 of those.
double colunaDaEntrega();
inline double linhaDaEntrega() { return 2.5 * colunaDaEntrega(); }

class TForm_EntregaDePedidosPorSetor : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_EntregaDePedidosPorSetor(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Selecionar;
    QCheckBox *CheckBox_AguardandoEntrega, *CheckBox_AguardandoEmbarque;
    QDateEdit *DateEdit_Inicial, *DateEdit_Final;
    ui::MaskEdit *MaskEdit_Remetente, *MaskEdit_Destinatario;
    QPushButton *SpeedButton_Remetente, *SpeedButton_Destinatario, *BitBtn_Preview;
    QRadioButton *RadioButton_Analitico, *RadioButton_Sintetico;
    QProgressBar *ProgressBar;
    data::ClientDataSet *ClientDataSet_Documentos;

    // The client look-up ("Selecione o cliente"): the CNPJ chosen from the typed text, empty
    // when cancelled; tests replace it.
    std::function<QString(const QString &texto)> consultaCliente;

    void Imprimir() override;   // to the printer
    void Preview();
    void localizaCliente(ui::MaskEdit *caixa);
    // Leaving a client box with a CNPJ that no client has: the warning and the look-up.
    void saiuDoCliente(ui::MaskEdit *caixa);
    EscolhaDaEntrega escolha();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    std::optional<print::PageDocument> paginas();

    remote::ConnectionBroker *m_licenca;
    std::optional<EscolhaDaEntrega> m_ultima;
    QList<DocumentoDaEntrega> m_linhas;
};

} // namespace cv::loads::reports
