#pragma once
// "Relatório de Notas Fiscais por Setor" (menu Form_RelatorioPorSetor) and its successor
// "Relatório de Notas Fiscais por Setor - Novo" (Form_RelatorioPorSetorNovo): the chosen paying
// clients and their ticked series, a period and a destination branch; printed at 130 columns
// on the text printer, or the grouped rows to a spreadsheet. Reads through
// DataSetProvider_Geral of ConnectionBroker_Operacional; the last rows are printed again while
// nothing of the choice changed.

#include "loads/reports/NotasPorSetor.h"

#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace cv::shell { class PainelDePesquisa; }

namespace cv::loads::reports {

class TForm_RelatorioPorSetor : public shell::TelaDeRelatorio {
    Q_OBJECT
public:
    explicit TForm_RelatorioPorSetor(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QComboBox *ComboBox_Filial;
    QLineEdit *Edit_Cliente;
    QPushButton *Button_Cliente, *Button_Adicionar, *Button_GerarExcel;
    QListWidget *ListBox_Clientes, *CheckListBox_Series;
    QCheckBox *CheckBox_AgruparPorData = nullptr, *CheckBox_DatasNoSetor = nullptr;
    data::ClientDataSet *ClientDataSet_Notas;
    shell::PainelDePesquisa *painel() const { return m_painel; }

    // The client look-up ("Consultar Cliente"): the chosen CNPJ, empty when none; tests replace it.
    std::function<QString()> consultaCliente;

    void Imprimir() override;
    void Button_ClienteClick();
    void Button_AdicionarClick();
    void Button_GerarExcelClick();
    void removeClienteEscolhido();

protected:
    TForm_RelatorioPorSetor(bool novo, remote::ConnectionBroker *operacional, QWidget *parent);
    virtual QStringList niveis() { return {}; }
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void monta();
    void mostraSeries();
    EscolhaPorSetor escolha();

    bool m_novo;
    remote::ConnectionBroker *m_operacional;
    shell::PainelDePesquisa *m_painel;
    QHash<QString, QString> m_siglas;
    QList<ClienteDoSetor> m_clientes;
    QList<SerieDoCliente> m_series;
    ClienteDoSetor m_consultado;
    QString m_ultimaEscolha;
    QList<LinhaPorSetor> m_linhas;
};

class TForm_RelatorioPorSetorNovo : public TForm_RelatorioPorSetor {
    Q_OBJECT
public:
    explicit TForm_RelatorioPorSetorNovo(remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);

    QListWidget *ListBox_Niveis, *ListBox_Agrupamento;
    QPushButton *Button_Incluir, *Button_Retirar;

    void Button_IncluirClick();
    void Button_RetirarClick();

protected:
    QStringList niveis() override;
};

} // namespace cv::loads::reports
