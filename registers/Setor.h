#pragma once
// Delivery sectors (SETOR) with their postal-code ranges (SETORCEP, nested) through
// DataSetProvider_Setor on the operational server. The server gives a new sector its key and,
// when left blank, its code; it refuses a range that shares any CEP with a stored one.

#include "platform/data/Provider.h"
#include "platform/ui/RegisterScreen.h"

#include <functional>

class QComboBox;
class QLineEdit;
class QTableView;
class QLabel;
class QWidget;

namespace cv::remote { class ConnectionBroker; }

namespace cv::registers {

// Whether the ranges [ini1, fim1] and [ini2, fim2] of eight-digit CEPs share a CEP.
bool FaixasDeCepSobrepoem(const QString &ini1, const QString &fim1, const QString &ini2, const QString &fim2);
// Whether a stored range of a sector of kind `tipoDeSetor` shares a CEP with [cepInicial,
// cepFinal]: ranges of different kinds may overlap (the Geomapas one-code ranges lie inside
// neighbourhood ranges), as the database's rule has it.
bool FaixaDeCepJaCadastrada(cv::data::ProviderConnection *c, const QString &cepInicial, const QString &cepFinal,
                            const QString &tipoDeSetor);

class TForm_Setor : public cv::ui::RegisterScreen {
    Q_OBJECT
public:
    explicit TForm_Setor(cv::remote::ConnectionBroker *operacional = nullptr, QWidget *parent = nullptr);
    cv::data::ClientDataSet *ClientDataSet_Setor;
    cv::data::ClientDataSet *ClientDataSet_SetorCep;   // nested in the sector row
    QComboBox *ComboBox_TipoConsulta, *ComboBox_Uf;
    QLineEdit *Edit_Texto, *Edit_Cidade, *Edit_Bairro, *Edit_Cep;
    QLineEdit *Edit_CepInicial, *Edit_CepFinal;
    QTableView *DBGrid_SetorCep;
    QWidget *Panel_Faixas;

    // The city look-up (TForm_ConsultaCidadeEstado by default): code, name and UF, false when cancelled.
    std::function<bool(QString &codigo, QString &cidade, QString &uf)> escolheCidade;

    void Pesquisar();                   // the chosen search mode
    void EscolheCidade();               // city search button
    void LimpaCidade();
    void TipoEscolhido();               // "CLI" hides the ranges
    // Adds the range typed in the two CEP fields to the current sector; false when refused.
    bool IncluiFaixa();
    void ExcluiFaixa();

private:
    void abreCom(const QString &condicao, const cv::data::Params &params, const QString &semLinhas);
    cv::remote::ConnectionBroker *m_operacional;
};

} // namespace cv::registers
