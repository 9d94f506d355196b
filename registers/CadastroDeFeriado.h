#pragma once
// Holidays (FERIADO) that the delivery deadline skips, through DataSetProvider_Feriados on the
// operational register server; the key is given by the server when a holiday is stored.

#include "platform/ui/RegisterScreen.h"

class QCalendarWidget;
class QComboBox;
class QLineEdit;
class QRadioButton;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DBLookupComboBox; }

namespace cv::registers {

class TForm_CadastroDeFeriado : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_CadastroDeFeriado(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Feriado;
    QLineEdit *Edit_Ano, *Edit_CidadePesquisa;
    QComboBox *ComboBox_UfPesquisa;
    QRadioButton *RadioButton_Todos, *RadioButton_CidadeUf;
    QCalendarWidget *MonthCalendar;
    cv::ui::DBLookupComboBox *DBLookupComboBox_UF;

    void Pesquisar();
    void TipoEscolhido();        // leaving the type while inserting
    bool VerificaCidade();       // leaving the UF while inserting; false for an unknown city
    void DiaEscolhido(QDate dia);

protected:
    bool handleKey(int key, Qt::KeyboardModifiers modifiers) override;

private:
    cv::remote::ConnectionBroker *m_cadastro;
};

} // namespace cv::registers
