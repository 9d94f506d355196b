#pragma once
// TForm_ConhecimentoNumero, "Substituir Numero do Conhecimento": gives a bill another printed
// number; the bill is found by origin branch, series and number, or by one of its invoices
// (NFMaisDeUma and DataSetProvider_CNFMaisDeUma, the chooser of bills by invoice for several).
// Reads through the generic provider of the general data server and renumbers through
// AlterarNumeroDoConhecimento of the operational server; opened from the menu row
// Form_ConhecimentoNumero.

#include <QString>
#include <QWidget>
#include <functional>
#include <utility>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::billoflading {

class TForm_ConhecimentoNumero : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ConhecimentoNumero(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                      QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_Cto = nullptr;
    data::ClientDataSet *ClientDataSet_NotaFiscal = nullptr;
    data::ClientDataSet *ClientDataSet_CNFMaisDeUma = nullptr;
    data::ClientDataSet *ClientDataSet_Geral = nullptr;

    QComboBox *ComboBox_Consulta = nullptr;
    QWidget *Panel_Conhecimento = nullptr;
    QLineEdit *MaskEdit_Serie = nullptr;
    QLineEdit *MaskEdit_Filial = nullptr;
    QLineEdit *MaskEdit_Antigo = nullptr;
    QWidget *Panel_NotaFiscal = nullptr;
    QLineEdit *MaskEdit_NotaFiscal = nullptr;
    QPushButton *BitBtn_Pesquisar = nullptr;
    QLabel *Label_Emissao = nullptr;
    QLabel *Label_Frete = nullptr;
    QLabel *Label_Remetente = nullptr;
    QLabel *Label_Destinatario = nullptr;
    QLabel *Label_Conhecimento = nullptr;
    QTableView *DBGrid_NotaFiscal = nullptr;
    QLineEdit *MaskEdit_Novo = nullptr;
    QPushButton *BitBtn_Atualizar = nullptr;

    // The chooser of one bill among those holding an invoice number -> (FilialLancamento,
    // Controle), an empty branch when cancelled; PesquisaConhecimentoPelaNota in mode "COMUM"
    // unless a caller puts another.
    std::function<std::pair<QString, QString>(const QString &)> escolheConhecimento;

    void ComboBox_ConsultaChange();
    void Pesquisar();
    void Atualizar();

private:
    bool completaNumero(QLineEdit *campo, bool esvaziaSeInvalido);
    void abreConhecimento(const QString &sql, const QString &p0, const QString &p1, const QString &p2);
    void confere();
    void mostraConhecimento();
    QLineEdit *campoDaConsulta() const;

    remote::ConnectionBroker *m_licenca;
    remote::ConnectionBroker *m_operacional;
};

} // namespace cv::billoflading
