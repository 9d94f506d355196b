#pragma once
// "Geração Arquivo Exportação Sped" (the SPED file's seven opening records for the payer of the
// chosen CT-e) and "Geração Arquivo Exportação G5" (the whole SPED-structured file of the period
// with every participant checked): toolbar screens of the export frame that list the period's
// CT-e through ImpressaoCTe and write from the list; opened by the menu rights Form_Sped and
// Form_SpedPhoenix; they only read.
#include "exports/frame/TelaDeExportacao.h"

class QDoubleSpinBox;
class QLabel;
class QPlainTextEdit;
class QTableView;

namespace cv::exports::sped {

class TelaSped : public frame::TelaDeExportacao {
    Q_OBJECT
public:
    QPushButton *BitBtn_Pesquisar = nullptr;
    QLabel *Label_Ato = nullptr;
    QTabWidget *PageControl_CTe = nullptr;
    QTableView *DBGrid1 = nullptr;
    QPlainTextEdit *Memo_Arquivo = nullptr, *Memo_Erros = nullptr;
    data::ClientDataSet *ClientDataSet_CTe, *ClientDataSet_FilialEContabiliista, *ClientDataSet_Participante;

    void BitBtn_PesquisarClick();
    void gera() override;

protected:
    TelaSped(bool g5, remote::ConnectionBroker *operacional, QWidget *parent, const QDate &hoje);
    bool g5() const { return m_g5; }
    // The G5 percentage, when its edit is shown.
    virtual std::optional<double> fatorDoModoPercentual() const { return std::nullopt; }

private:
    bool m_g5;
};

class TForm_Sped : public TelaSped {
    Q_OBJECT
public:
    explicit TForm_Sped(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
};

class TForm_SpedPhoenix : public TelaSped {
    Q_OBJECT
public:
    explicit TForm_SpedPhoenix(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr, const QDate &hoje = {});
    QLabel *Label_PercentualG5 = nullptr;
    QDoubleSpinBox *CurrencyEdit_FatorG5 = nullptr;

protected:
    std::optional<double> fatorDoModoPercentual() const override;
    bool eventFilter(QObject *o, QEvent *e) override;
};

void registraTelasSped();

}  // namespace cv::exports::sped
