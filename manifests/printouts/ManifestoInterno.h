#pragma once
// The internal manifest ("Manifesto Interno de Viagem"): one manifest of the trip loaded in
// TForm_ImpressaoViagem with its bills, on A4 landscape, in three forms that differ only in data
// (the base "9999", the ZNQ firm's "9998" and the Dovelmarino firm's "9997"). The running sums
// live in the form and start from zero on every pass, so a print from the preview gives the
// preview's totals.

#include <QObject>
#include <QString>
#include <memory>

namespace cv::print { class Report; class DataSetRowSource; }
namespace cv::shell { struct TConfig; }

namespace cv::manifests::printouts {

class TForm_ImpressaoViagem;

enum class ManifestoInterno { Base, ZNQ, Dovelmarino };

class TForm_ImpManifestoNovo : public QObject {
    Q_OBJECT
public:
    TForm_ImpManifestoNovo(TForm_ImpressaoViagem &dados, const shell::TConfig &config,
                           ManifestoInterno forma = ManifestoInterno::Base);
    ~TForm_ImpManifestoNovo() override;

    bool ComValorDoFrete = false;
    QString Observacao[3];
    std::unique_ptr<print::Report> QuickRep_Relatorio;

    struct Somas {
        int conhecimentos = 0;
        int volumes = 0;
        double valorDaNota = 0, frete = 0, pesoReal = 0, pesoCubado = 0, freteCif = 0, freteFob = 0;
    };
    const Somas &somas() const { return m_somas; }

private:
    void montaCabecalho();
    void montaDetalhe();
    void montaResumo();

    TForm_ImpressaoViagem &m_dados;
    const shell::TConfig &m_config;
    ManifestoInterno m_forma;
    Somas m_somas;
    QString m_cnpjDoDestino;
    std::unique_ptr<print::DataSetRowSource> m_linhas;
};

class TForm_ImpManifestoNovoZNQ : public TForm_ImpManifestoNovo {
    Q_OBJECT
public:
    TForm_ImpManifestoNovoZNQ(TForm_ImpressaoViagem &dados, const shell::TConfig &config);
};

class TForm_ImpManifestoNovoDovelmarino : public TForm_ImpManifestoNovo {
    Q_OBJECT
public:
    TForm_ImpManifestoNovoDovelmarino(TForm_ImpressaoViagem &dados, const shell::TConfig &config);
};

// The picture name of the installation's logo ("" when none): the last entry of the list that
// matches the trimmed installation name wins.
QString logoDoManifestoInterno(const QString &nomeFantasia);

} // namespace cv::manifests::printouts
