#pragma once
// "Notas Fiscais Encontradas pelo Sistema": the bills of lading that carry one shipper invoice
// number, each with its state, for the screens that find a bill by invoice. Reads the provider
// DataSetProvider_CNFMaisDeUma of the general data server, prepared by its method NFMaisDeUma,
// and the unsolved occurrences through the generic provider; any logged-in user.

#include <QDate>
#include <QDialog>
#include <QString>

class QLabel;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }

namespace cv::invoices {

inline constexpr int TamanhoDaSituacaoDupla = 30;

// The state a row shows: the trimmed Situacao; else "ENTREGUE EM " + the delivery date; else
// "OCOR. AGUARD. SOLUÇÃO -> " + the unsolved occurrence's trimmed description; else empty. Cut
// to the field's 30 characters.
QString SituacaoDupla(const QString &Situacao, QDate DataDeEntrega, const QString &DescricaoDaOcorrencia);

class TForm_CtrcNf : public QDialog {
    Q_OBJECT
public:
    explicit TForm_CtrcNf(QWidget *parent = nullptr);
    ~TForm_CtrcNf() override;

    data::ClientDataSet *ClientDataSet_CNFMaisDeUma;
    data::ClientDataSet *ClientDataSet_Ocorrencia;
    QTableView *DBGrid_CNFMaisDeUma;
    QLabel *Label_Quantidade;
    QPushButton *Button_OK;
    QPushButton *Button_Cancelar;

    // Runs NFMaisDeUma for the mode and opens the list; the mode's empty-list message.
    QString Pesquisa(const QString &Numero, const QString &Modo);

private:
    void mostraQuantidade();
};

// Numero in: the shipper invoice number; out: the Controle of the chosen bill, FilialLancamento
// its branch; both empty when nothing was found or the user cancelled. Modo "COMUM", "BO" or
// "ESPECIALRE" (only bills now at the session's branch).
void PesquisaConhecimentoPelaNota(QString &Numero, const QString &Modo, QString &FilialLancamento);

} // namespace cv::invoices
