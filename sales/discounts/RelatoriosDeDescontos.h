#pragma once
// The discount reports, read through DataSetProvider_Geral and written nowhere: the requests
// waiting for an answer (TForm_RelatorioDeDescontosAAutorizar, menu row
// Form_RelatorioDeDescontosAAutorizar), the discounts granted on receivable instalments in a period
// by the branch serving the client's city (TForm_DescontosNoPeriodo, Form_DescontosNoPeriodo) and
// the bill discounts of a period with their share of the freight (TForm_DescontoCTRC,
// Form_DescontoCTRC). Pages drawn with TImpressao, columns of 1 mm and lines of 4 mm.

#include "platform/print/PageModel.h"
#include "shell/MolduraDosRelatorios.h"

#include <QDate>
#include <QList>
#include <QString>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::sales {

inline constexpr auto MsgSemDescontosAAutorizar = "Não há descontos à autorizar";
inline constexpr auto MsgSemDescontosNoPeriodo = "Não Existe Descontos no Período Informado";
inline constexpr auto MsgSemDadosParaImprimir = "Não há Dados a serem Impresso";

struct DescontoAAutorizar {
    QString cnpj, razaoSocial;
    double frete = 0, desconto = 0;
    bool faturado = false;   // the client's Condicao is "FATURADO"
};
// 63 requests a page, from line 8 to line 70.
print::PageDocument paginasDosDescontosAAutorizar(const QList<DescontoAAutorizar> &descontos, const QString &dataDoServidor);

struct DescontoNaParcela {
    QString filial;   // serving the client's city; empty when none does
    QString cnpj, razaoSocial, fatura;
    double valor = 0, desconto = 0, saldo = 0;
};
// Grouped by branch (the empty one first) then client name, each group with its sub-totals, the
// group's line again after a page break, the grand total on the page of the last group.
print::PageDocument paginasDosDescontosNoPeriodo(QList<DescontoNaParcela> parcelas, const QString &inicio, const QString &fim,
                                                 const QDate &hoje);

struct DescontoNoConhecimento {
    QString ctrc, filialLancamento, filialDestino;
    QDate data;
    QString razaoSocial;
    double frete = 0, desconto = 0;
    QString observacao1, observacao2;
};
// The discount as a whole percentage of the freight, halves to even; blank on a freight of 0.
QString percentualInteiro(double desconto, double frete);
print::PageDocument paginasDosDescontosEmConhecimentos(const QList<DescontoNoConhecimento> &descontos, const QString &inicio,
                                                       const QString &fim, const QDate &hoje);

class TForm_RelatorioDeDescontosAAutorizar : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioDeDescontosAAutorizar(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    std::optional<print::PageDocument> MontaRelatorio() override;
private:
    remote::ConnectionBroker *m_licenca;
};

class TForm_DescontosNoPeriodo : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_DescontosNoPeriodo(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    std::optional<print::PageDocument> MontaRelatorio() override;
private:
    remote::ConnectionBroker *m_licenca;
};

class TForm_DescontoCTRC : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_DescontoCTRC(remote::ConnectionBroker *licenca = nullptr, QWidget *parent = nullptr);
    QComboBox *ComboBox_Motivo, *ComboBox_Origem, *ComboBox_Destino;
    QDateEdit *DateTimePicker_Inicial, *DateTimePicker_Final;
    QRadioButton *RadioButton_Filial, *RadioButton_Cliente, *RadioButton_Geral;
    QWidget *Panel_Filial, *Panel_Cliente;
    QLineEdit *MaskEdit_Cnpj, *Edit_RazaoSocial;
    void CarregaListas();
    void OpcaoChange();
    void CnpjExit();
    std::optional<print::PageDocument> MontaRelatorio() override;
private:
    remote::ConnectionBroker *m_licenca;
};

} // namespace cv::sales
