/*
 * Builds the lines and the SQL for two made-to-measure exports, a delivery file and a partner
 * carrier's manifest. For the delivery file the setters bring each value to its final width and
 * linha() only hands them to the record engine, so the setters must be called first. For the
 * manifest, linhaDoManifesto() cuts and lays the values in one call. Both layouts refuse a value
 * that is too long, so whatever may be shortened is shortened here. The selection functions return
 * text only, with its parameters still to be bound.
 */
#include "edi/export/RegistrosParticulares.h"

#include "edi/export/RegistroEdi.h"
#include "platform/os/InstallFolder.h"
#include "shell/Formatacao.h"
#include "shell/Validacao.h"

namespace cv::edi::exporta {

namespace {

// rightJustified() pads but does not cut here, so right() drops the excess from the left: at width
// 14, "123" becomes 00000000000123 and sixteen digits lose their first two. A value with no digits
// gives all zeros.
QString digitosAte(const QString &v, int largura)
{
    return shell::SoNumeros(v).rightJustified(largura, u'0').right(largura);
}

// Loaded on the first call and kept for the life of the program, so the returned reference stays
// valid. If loading throws, the next call tries again.
const text::FileLayout &layoutDucoco()
{
    static const std::shared_ptr<const text::FileLayout> l = layoutSemCorte(QStringLiteral(":/edi/export/layouts/ducoco.layout"));
    return *l;
}
const text::FileLayout &layoutDoManifesto()
{
    static const std::shared_ptr<const text::FileLayout> l =
        layoutSemCorte(QStringLiteral(":/edi/export/layouts/manifesto-parceiro.layout"));
    return *l;
}

// At most 3 + 1 + 26 + 1 + 3 = 34 characters. The parts are cut but not padded, and empty ones
// still leave the two blanks.
QString endereco(const LinhaDoManifesto::Parte &p)
{
    return p.tipoDeEndereco.left(3) + u' ' + p.endereco.left(26) + u' ' + p.numero.left(3);
}
QString semPontuacao(QString v, const char *caracteres)
{
    for (const char *c = caracteres; *c; ++c)
        v.remove(QLatin1Char(*c));
    return v;
}

}  // namespace

void TRegistroDucoco::setCnpjRemetente(const QString &v) { m_cnpjRemetente = digitosAte(v, 14); }
void TRegistroDucoco::setNotaFiscal(const QString &v) { m_nota = digitosAte(v, 14).right(6); }
void TRegistroDucoco::setDataDaOcorrencia(const QDate &d) { m_data = d.isValid() ? d.toString(QStringLiteral("ddMMyyyy")) : QString(8, u' '); }
void TRegistroDucoco::setServico(const QString &servico)
{
    // Compared as text: " 02 " gives 1, while "2" without its zero falls to 3, as does an empty
    // value.
    const QString s = servico.trimmed();
    m_servico = s == QLatin1String("01") || s == QLatin1String("02") ? QStringLiteral("1")
                : s == QLatin1String("03")                           ? QStringLiteral("2")
                                                                     : QStringLiteral("3");
}
void TRegistroDucoco::setCnpjTransportadora(const QString &v) { m_cnpjTransportadora = digitosAte(v, 14); }
// Upper-casing comes before the cut because it can lengthen a text; the result is still 40
// characters.
void TRegistroDucoco::setDescricao(const QString &v) { m_descricao = v.trimmed().toUpper().leftJustified(40, u' ', true); }

QString TRegistroDucoco::linha() const
{
    // The setters leave 14, 6, 8, 1, 14 and 40 characters, which add up to the line's 83.
    return RegistroEdi(layoutDucoco(), "ocorrencia", QString::fromUtf8("Nota fiscal %1").arg(m_nota))
        .texto("CnpjRemetente", m_cnpjRemetente)
        .texto("NotaFiscal", m_nota)
        .texto("Data", m_data)
        .texto("Servico", m_servico)
        .texto("CnpjTransportadora", m_cnpjTransportadora)
        .texto("Descricao", m_descricao)
        .linha();
}

QString nomeDoArquivoDucoco(const QString &instalacao, const QString &cnpjDoEstabelecimento)
{
    return QStringLiteral("C:\\Carrovelox 3.0\\Ocorrencias_") + os::fileNameComponent(instalacao.trimmed())
           + QStringLiteral("_DuCoco_") + shell::SoNumeros(cnpjDoEstabelecimento) + QStringLiteral(".txt");
}

QString selecaoDucoco(bool reenvio)
{
    // The condition on C drops occurrences without a matching bill, although the join is a left
    // one. An occurrence without a description stays, with Descricao null.
    QString sql = QStringLiteral(
        "Select COE.Filial,COE.Lancamento,C.CnpjRemetente,COE.DataDaOcorrencia,COE.NotaFiscal,COE.Cnpj, O.Descricao, C.Servico "
        "from CONHECIMENTOOCORRENCIAEDI COE left join Conhecimento C on (COE.FilialLancamento=C.FilialLancamento and "
        "COE.Controle=C.Controle) left join Ocorrencia o on (O.SerieDaOcorrencia=COE.SerieDaOcorrencia and "
        "O.CodigoDaOcorrencia=COE.CodigoDaOcorrencia) where C.CnpjRemetente=:CnpjRemetente and COE.Transferido=:Transferido and "
        "C.FilialLancamento=:FilialLancamento ");
    // The date parameters are in the text only when resending. The end is exclusive: for 1 to 15
    // June, :DataFimSeguinte is 16 June, so the whole of the 15th is included.
    if (reenvio)
        sql += QStringLiteral("and COE.DataDaOcorrencia >= :DataIni and COE.DataDaOcorrencia < :DataFimSeguinte ");
    return sql + QStringLiteral("order by COE.Filial, COE.Lancamento");
}

QString linhaDoManifesto(const LinhaDoManifesto &l)
{
    const auto valor = [](int largura, int decimais, double v) { return shell::ValorSemPonto(largura, decimais, v); };
    QString nota;
    // The conversion error becomes the export's own error type, so that the message names the bill
    // and the number as received. Other exceptions pass through unchanged.
    try {
        nota = shell::IncrementaComZeros(l.notaFiscal.trimmed(), 0, 10);
    } catch (const shell::ErroDeConversao &) {
        throw ErroDoArquivoEdi(QString::fromUtf8("Conhecimento %1: a nota fiscal \"%2\" não é um número. Nenhum arquivo foi gerado.")
                                   .arg(l.conhecimento.trimmed(), l.notaFiscal.trimmed()));
    }
    RegistroEdi r(layoutDoManifesto(), "nota", QString::fromUtf8("Conhecimento %1, nota fiscal %2").arg(l.conhecimento.trimmed(), l.notaFiscal.trimmed()));
    // mid(2, 6) skips two characters and keeps the next six: "00123456" gives 123456. A text of
    // two characters or fewer gives an empty value.
    r.texto("Manifesto", l.manifesto.mid(2, 6))
        .data("Emissao", l.emissao)
        .texto("Sigla", l.sigla.left(3))
        .texto("Conhecimento", l.conhecimento.mid(2, 6))
        .data("DataDeEmissao", l.dataDeEmissao);
    // Normalises both parties alike; only the field names differ. Name, address, district, city
    // and registration are cut here, while the document, the state and the postcode go in uncut,
    // so one too long for its field refuses the file.
    const auto parte = [&](const LinhaDoManifesto::Parte &p, const char *cnpj, const char *nome, const char *end, const char *bairro,
                           const char *cidade, const char *uf, const char *inscricao, const char *cep) {
        // an 11-digit CPF and a state shorter than two are blank-filled to their fields
        r.texto(cnpj, shell::TiraMascaraDocumento(p.cnpj))
            .texto(nome, p.razaoSocial.left(35))
            .texto(end, endereco(p))
            .texto(bairro, p.bairro.left(10))
            .texto(cidade, p.cidade.left(35))
            .texto(uf, p.uf.trimmed())
            .texto(inscricao, semPontuacao(p.inscricao.trimmed(), ".-/").left(18))
            .texto(cep, semPontuacao(p.cep.trimmed(), "-"));
    };
    parte(l.remetente, "CnpjRemetente", "NomeRemetente", "EnderecoRemetente", "BairroRemetente", "CidadeRemetente", "UfRemetente",
          "InscricaoRemetente", "CepRemetente");
    parte(l.destinatario, "CnpjDestinatario", "NomeDestinatario", "EnderecoDestinatario", "BairroDestinatario", "CidadeDestinatario",
          "UfDestinatario", "InscricaoDestinatario", "CepDestinatario");
    return r.texto("NotaFiscal", nota)
        .texto("ValorDaNota", valor(12, 2, l.valorDaNota))
        .texto("Peso", valor(6, 0, l.peso))
        .texto("Volumes", valor(6, 0, l.volumes))
        .texto("CifFob", l.cifFob.left(1))
        .texto("FreteTotal", valor(12, 2, l.freteTotal))
        .texto("FreteIcms", valor(14, 2, l.freteIcms))
        .linha();
}

QString selecaoDoManifesto()
{
    // The left joins after VM keep a bill with no invoice or with an unregistered party, with
    // nulls in those columns. There is one row per invoice, so a bill with three invoices repeats
    // its freight on three rows.
    return QStringLiteral(
        "Select VM.Manifesto,V.Emissao,C.Conhecimento,C.DataDeEmissao,C.CnpjRemetente, R.RazaoSocial RazaoSocialRementente, "
        "R.TipoDeEndereco TipoDeEnderecoRemetente, R.Endereco EnderecoRemetente, R.Numero NumeroRemetente,R.Bairro BairroRemetente, "
        "R.Cidade CidadeRemetente, R.Uf UfRemetente, R.Inscricao InscricaoRemetente, R.Cep CepRemetente, C.CnpjDestinatario, "
        "D.RazaoSocial RazaoSocialDestinatario, D.TipoDeEndereco TipoDeEnderecoDestinatario, D.Endereco EnderecoDestinatario, "
        "D.Numero NumeroDestinatario,D.Bairro BairroDestinatario, D.Cidade CidadeDestinatario, D.Uf UfDestinatario, "
        "D.Inscricao InscricaoDestinatario, D.Cep CepDestinatario, CNF.NotaFiscal,CNF.ValorDaNota, CNF.Peso,CNF.Volumes,C.CifFob,"
        "C.FreteTotal,C.FreteIcms from Viagem V left join ViagemManifesto VM on (V.Filial=VM.Filial and "
        "V.NumeroDaViagem=VM.NumeroDaViagem) left join ViagemManifestoConhecimento VMC on (VM.Filial=VMC.Filial and "
        "VM.NumeroDaViagem=VMC.NumeroDaViagem and VM.Serie=VMC.Serie and VM.Manifesto=VMC.Manifesto) left join Conhecimento C on "
        "(C.FilialLancamento=VMC.FilialLancamento and C.Controle=VMC.Controle) left join Cliente R on (C.CnpjRemetente=R.Cnpj) "
        "left join Cliente D on (C.CnpjDestinatario=D.Cnpj) left join ConhecimentoNotaFiscal CNF on "
        "(C.FilialLancamento=CNF.FilialLancamento and C.Controle=CNF.Controle) where VM.Filial=:Filial and VM.Manifesto=:Manifesto "
        "order by C.FilialLancamento, C.Controle, CNF.NotaFiscal");
}

}  // namespace cv::edi::exporta
