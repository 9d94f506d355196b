#pragma once
// The registers of the two trees, one screen configured by their differences:
//   - TForm_PlanoDeContas: "Plano de Contas", provider DataSetProvider_PlanoDeContas on the
//     financial server, menu right Form_PlanoDeContas;
//   - TForm_CentroDeCusto: "Centro de Custos", provider DataSetProvider_CentroDeCusto, menu
//     right Form_CentroDeCusto.
// A read-only tree on "Consulta", the level list, the code under the level's edit mask, the
// description (and the chart's type) and a second tree on "Cadastro". The server gives a new
// row its Id and refuses a missing parent or a repeated code whatever was checked here.

#include "finance/accounts/ListagemDaArvore.h"
#include "platform/ui/RegisterScreen.h"

#include <functional>

class QComboBox;
class QLabel;

namespace cv::remote { class ConnectionBroker; }
namespace cv::ui { class DataTreeView; class DBEdit; }

namespace cv::finance::contas {

// What the cost-centre register does differently from the chart's.
struct DiferencasDaArvore {
    const char *objectName, *caption, *provider;
    const char *principal, *consulta, *pelaConta, *filhos, *configuracao;
    bool temTipo;
    const char *aoCadastrar;         // the look-up's text when switching to "Cadastro"; null: nothing
    bool digitarCancelaEdicao;       // typing in the code outside an insertion cancels the edit
    const char *descricaoVazia;
    bool imprimeComRaiz;             // the look-up dataset (root included), else the main one
    FormatoDaListagem (*formato)();
};
const DiferencasDaArvore &diferencasDoPlanoDeContas();
const DiferencasDaArvore &diferencasDoCentroDeCusto();

class TForm_ArvoreDeContas : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    TForm_ArvoreDeContas(const DiferencasDaArvore &d, cv::remote::ConnectionBroker *faturamento,
                         cv::remote::ConnectionBroker *licenca, QWidget *parent);

    cv::data::ClientDataSet *ClientDataSet_Principal = nullptr;
    cv::data::ClientDataSet *ClientDataSet_Consulta = nullptr;       // root included
    cv::data::ClientDataSet *ClientDataSet_Configuracao = nullptr;
    cv::ui::DataTreeView *DBTreeView_Consulta = nullptr;
    cv::ui::DataTreeView *DBTreeView_Cadastro = nullptr;
    QComboBox *ComboBox_Nivel = nullptr;
    QLabel *Label_Nivel = nullptr;
    cv::ui::DBEdit *DBEdit_Conta = nullptr;

    // The mask of the tree as read at the first new row (empty: none configured).
    QString mascara() const { return m_mascara; }
    void NivelChange();
    void SaiDaConta();
    void Imprimir();
    // The server's date for the printout (the general data server's by default).
    std::function<QDate()> dataDoServidor;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void novaLinha();
    void antesDeGravar(cv::data::ClientDataSet &d);
    bool podeDeletar();
    QString idDaConta(const QString &conta);
    void abreConsulta(const QString &texto);

    const DiferencasDaArvore &m_d;
    cv::remote::ConnectionBroker *m_faturamento, *m_licenca;
    QString m_mascara;
};

class TForm_PlanoDeContas : public TForm_ArvoreDeContas {
    Q_OBJECT
public:
    explicit TForm_PlanoDeContas(cv::remote::ConnectionBroker *faturamento = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                 QWidget *parent = nullptr);
};

class TForm_CentroDeCusto : public TForm_ArvoreDeContas {
    Q_OBJECT
public:
    explicit TForm_CentroDeCusto(cv::remote::ConnectionBroker *faturamento = nullptr, cv::remote::ConnectionBroker *licenca = nullptr,
                                 QWidget *parent = nullptr);
};

} // namespace cv::finance::contas
