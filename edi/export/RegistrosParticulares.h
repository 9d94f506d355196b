#pragma once
// The files made for one shipper and for one partner carrier, without a widget: DuCôco's delivery
// line (TRegistroDucoco), its file name and selection, and the partner carrier's manifest line.
#include <QDate>
#include <QString>

namespace cv::edi::exporta {

// One line of DuCôco's file, 83 characters: each value normalised as it is set.
class TRegistroDucoco {
public:
    void setCnpjRemetente(const QString &v);     // digits, the last 14, zeros on the left
    void setNotaFiscal(const QString &v);        // digits to 14 with zeros, the last 6
    void setDataDaOcorrencia(const QDate &d);    // DDMMYYYY
    void setServico(const QString &servico);     // "1" for 01 and 02, "2" for 03, "3" otherwise
    void setCnpjTransportadora(const QString &v);
    void setDescricao(const QString &v);         // trimmed, upper case, 40 blank-filled and cut
    QString linha() const;

private:
    QString m_cnpjRemetente, m_nota, m_data, m_servico, m_cnpjTransportadora, m_descricao;
};

// "Ocorrencias_" + installation + "_DuCoco_" + the establishment's CNPJ digits + ".txt", as the
// screens name it under the installation folder; the installation's name made safe for a file.
QString nomeDoArquivoDucoco(const QString &instalacao, const QString &cnpjDoEstabelecimento);
// The rows of one establishment and branch (:CnpjRemetente, :FilialLancamento, :Transferido); resending
// adds the period, both days whole (:DataIni, :DataFimSeguinte).
QString selecaoDucoco(bool reenvio);

// A manifest's row for the partner carrier, as the source query names its columns.
struct LinhaDoManifesto {
    QString manifesto, sigla, conhecimento;
    QDate emissao, dataDeEmissao;
    struct Parte {
        QString cnpj, razaoSocial, tipoDeEndereco, endereco, numero, bairro, cidade, uf, inscricao, cep;
    } remetente, destinatario;
    QString notaFiscal, cifFob;
    double valorDaNota = 0, peso = 0, volumes = 0, freteTotal = 0, freteIcms = 0;
};
// The 466-character line; a value that does not fit refuses the file naming the bill and the field.
QString linhaDoManifesto(const LinhaDoManifesto &l);
// The source query, for the session branch (:Filial) and the number as typed (:Manifesto).
QString selecaoDoManifesto();

}  // namespace cv::edi::exporta
