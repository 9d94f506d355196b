#pragma once
// Routing groups of sectors (Form_Grupos_Novo): the groups of a branch with their sectors
// through DataSetProvider_Grupo_Novo on the registers' server; the group order is written by its
// method GravarOrdemDosGrupos and groups are deleted by ExcluirGrupo, which check the branch and
// the level again. Users below level "3" see only their own branch.

#include <QDateTime>
#include <QWidget>
#include <functional>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace cv::data { class ClientDataSet; }
namespace cv::print { class TextJob; }
namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

struct SetorImpresso {
    QString codigo, nome;
    double valorAdicional = 0;
};
struct GrupoImpresso {
    QString ordem, nome;
    QList<SetorImpresso> setores;
};
// "RELATORIO DE GRUPOS": 130 columns, a new page when line 64 is reached.
void ImprimeGrupos(cv::print::TextJob &job, const QList<GrupoImpresso> &grupos, const QDateTime &agora);

class TForm_Grupos_Novo : public QWidget {
    Q_OBJECT
public:
    explicit TForm_Grupos_Novo(cv::remote::ConnectionBroker *cadastro = nullptr, QWidget *parent = nullptr);

    cv::data::ClientDataSet *ClientDataSet_Grupo;
    cv::data::ClientDataSet *ClientDataSet_GrupoSetor;
    cv::data::ClientDataSet *ClientDataSet_Livres;
    QComboBox *ComboBox_Filial;
    QComboBox *ComboBox_FilialDoGrupo;   // "Cadastrar Grupo": the branch of a new group
    QListWidget *ListBox_Grupos;
    QLineEdit *Edit_Nome;
    QComboBox *ComboBox_Tipo;
    QLineEdit *Edit_NomeDoSetor;
    QCheckBox *CheckBox_Incremental;
    QLineEdit *Edit_Cidade;
    QComboBox *ComboBox_Uf;
    QComboBox *ComboBox_Ordem;
    QLabel *Label_TotalSetores;
    QTabWidget *PageControl;

    void BitBtn_OkClick();                 // groups of the branch in the box
    void pesquisaGrupos();                 // "OK": the same, telling when there are none
    void moveGrupo(int passo);             // -1 up, +1 down in the list
    void BitBtn_GravarOrdemClick();        // "Gravar ordem atual "
    void BitBtn_LocalizarClick();          // free sectors
    void adicionaSetor();
    void retiraSetor();
    void moveSetor(int passo);
    void novo();
    void confirmar();
    void cancelar();
    void deletar();
    void BitBtn_ImprimirClick();

protected:
    void keyPressEvent(QKeyEvent *e) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QString filialDaCaixa() const;
    void reconstroiLista();
    void preparaLivres();                  // the free-sector query of the kind chosen
    cv::remote::ConnectionBroker *m_cadastro;
};

} // namespace cv::registers
