#pragma once
// "Lista de CNPJ que não deve reduzir ICMS": the payers whose CT-e the invoice entry never
// reduces. Read through DataSetProvider_ListaCNPJ; written only by the licence server's
// IncluiCnpjQueNaoDeveReduzir and ExcluiCnpjQueNaoDeveReduzir. Menu row Form_ListaCNPJ.
#include <QWidget>

class QPushButton;
class QTableView;

namespace cv::data { class ClientDataSet; }
namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class MaskEdit; }

namespace cv::tax::icms {

inline constexpr auto ProviderListaCnpj = "DataSetProvider_ListaCNPJ";
inline constexpr auto MetodoIncluiCnpj = "IncluiCnpjQueNaoDeveReduzir";
inline constexpr auto MetodoExcluiCnpj = "ExcluiCnpjQueNaoDeveReduzir";
inline constexpr auto TelaListaCnpj = "Form_ListaCNPJ";
inline constexpr auto ListaDeCnpj = "Select CN.*, C.RazaoSocial from CNPJQueNaoDeveReduzir CN left join Cliente C on (CN.CNPJ=C.Cnpj)";

class TForm_ListaCNPJ : public QWidget {
    Q_OBJECT
public:
    explicit TForm_ListaCNPJ(cv::remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Lista;
    cv::ui::MaskEdit *MaskEdit_Cnpj;
    QPushButton *Button_Incluir;
    QTableView *DBGrid_Lista;

    void Incluir();
    void Excluir();   // the Delete key in the grid

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    cv::remote::ConnectionBroker *m_licenca;
};

void registraListaCnpj();

}  // namespace cv::tax::icms
