#pragma once
// TForm_OcorrenciaCtrcVantorel, "Lançamento de Ocorrência por Número de Conhecimento": records an
// occurrence of series "001" against one bill found by number, invoice or control, with an
// optional delivery schedule, an observation and a ROC recipient; lists the bill's occurrences
// with their observations and prints the ROC of the selected one. Reads ConsultaRE and the
// occurrence views of the query screen (ConhecimentoOcorrencia); posts through
// LancaOcorrenciaCnh and ObservacaoDaOcorrenciaCnh of the operational server, which number the
// rows and write the schedule with the occurrence. Opened from the menu row
// Form_OcorrenciaCtrcVantorel and from the ROC lists.

#include "billoflading/CtrcPorNumero.h"

#include <functional>

class QComboBox;

namespace cv::delivery {

billoflading::ConfiguracaoPorNumero configuracaoDaOcorrencia();

class TForm_OcorrenciaCtrcVantorel : public billoflading::TForm_CtrcPorNumero {
    Q_OBJECT
public:
    explicit TForm_OcorrenciaCtrcVantorel(remote::ConnectionBroker *licenca = nullptr, remote::ConnectionBroker *operacional = nullptr,
                                          QWidget *parent = nullptr);

    data::ClientDataSet *ClientDataSet_CtrcOcorVantorel = nullptr;
    data::ClientDataSet *ClientDataSet_CtrcOcorenciaHst = nullptr;
    data::ClientDataSet *ClientDataSet_Usuario = nullptr;
    data::ClientDataSet *ClientDataSet_ConsultaRE = nullptr;

    QWidget *Panel_Ocorrencia = nullptr;
    QLabel *Label_SiglaOcorrencia = nullptr;
    QLabel *Label_EmpresaOcorrencia = nullptr;
    QLabel *Label_NumeroOcorrencia = nullptr;
    QLabel *Label_EntregueOcorrencia = nullptr;
    QLabel *Label_CifFobOcorrencia = nullptr;
    QTableView *DBGrid_Ocorrencia = nullptr;

    QLineEdit *Edit_Codigo = nullptr;
    QCheckBox *CheckBox_AutoComplete = nullptr;
    QLabel *Label_Data = nullptr;
    QDateEdit *DateTimePicker_DataDaOcorrencia = nullptr;
    QLabel *Label_Programada = nullptr;
    QDateEdit *DateTimePicker_Programada = nullptr;
    QComboBox *DBLookupComboBox_Usuario = nullptr;
    QLabel *Label_Usuario = nullptr;
    QPushButton *BitBtn_Ocorrencias = nullptr;
    QPushButton *BitBtn_ImprimeRoc = nullptr;
    QPushButton *BitBtn_NovaObs = nullptr;

    // The observation box; tests answer it.
    std::function<QString(const QString &titulo, const QString &pergunta)> perguntaTexto;
    // The ROC printout of one occurrence; tests record the five arguments.
    std::function<void(const QString &, const QString &, const QString &, const QString &, const QString &)> imprimeRoc;

    // Leaving the code field: false when the code was refused (the focus stays on it).
    bool SaiDoCodigo();
    void ConsultaOcorrencia();
    void LancarOcorrencia();
    void NovaObs();
    void ImprimirRoc();

protected:
    void LiberaOperacao() override;
    void AntesDaPesquisa() override;
    void showEvent(QShowEvent *e) override;
    bool eventFilter(QObject *alvo, QEvent *e) override;

private:
    bool recusaRelacaoAguardando();
    bool procuraCodigo();
    void recarregaOcorrencias();
    void habilitaLancamento(bool sim);
    QString perguntaObservacao();

    QString m_descricao;   // of the code last looked up
    bool m_agenda = false;
    QDate m_agendamentoMinimo;
    bool m_saindoDoCodigo = false;
};

} // namespace cv::delivery
