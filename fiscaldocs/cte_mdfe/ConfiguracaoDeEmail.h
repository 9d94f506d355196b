/*
 * Holds mail settings as plain values behind virtual getters and setters. The fields are private,
 * so a derived class reaches them only through these methods and may replace any of them. Nothing
 * here sends mail or checks a value.
 */
#pragma once
// The e-mail settings the MDF-e and NF-e components publish, with their virtual accessors;
// each component's TfdEmailSettings adds its own fields. The password lives in memory only.
#include <QString>

namespace cv::fiscal {

class ConfiguracaoDeEmail
{
public:
    // Virtual, so that deleting a derived settings object through a pointer to this base also
    // destroys the fields it adds.
    virtual ~ConfiguracaoDeEmail() = default;

    virtual QString Assunto() const { return m_assunto; }
    virtual bool Autenticacao() const { return m_autenticacao; }
    virtual QString CC() const { return m_cc; }
    virtual QString CCo() const { return m_cco; }
    virtual QString EmailDestinatario() const { return m_emailDestinatario; }
    virtual QString EmailRemetente() const { return m_emailRemetente; }
    virtual QString Mensagem() const { return m_mensagem; }
    virtual int Porta() const { return m_porta; }
    virtual QString Senha() const { return m_senha; }
    virtual QString ServidorSmtp() const { return m_servidorSmtp; }
    virtual QString Usuario() const { return m_usuario; }
    virtual int TimeOut() const { return m_timeOut; }

    virtual void SetAssunto(const QString &v) { m_assunto = v; }
    virtual void SetAutenticacao(bool v) { m_autenticacao = v; }
    virtual void SetCC(const QString &v) { m_cc = v; }
    virtual void SetCCo(const QString &v) { m_cco = v; }
    virtual void SetEmailDestinatario(const QString &v) { m_emailDestinatario = v; }
    virtual void SetEmailRemetente(const QString &v) { m_emailRemetente = v; }
    virtual void SetMensagem(const QString &v) { m_mensagem = v; }
    // Stored as given, with no range check; the same holds for the timeout, so whoever uses the
    // number has to judge it.
    virtual void SetPorta(int v) { m_porta = v; }
    virtual void SetSenha(const QString &v) { m_senha = v; }
    virtual void SetServidorSmtp(const QString &v) { m_servidorSmtp = v; }
    virtual void SetUsuario(const QString &v) { m_usuario = v; }
    virtual void SetTimeOut(int v) { m_timeOut = v; }

private:
    QString m_assunto, m_cc, m_cco, m_emailDestinatario, m_emailRemetente, m_mensagem, m_senha, m_servidorSmtp,
        m_usuario;
    // Until a setter runs, authentication is off and both port and timeout are 0.
    bool m_autenticacao = false;
    int m_porta = 0;
    int m_timeOut = 0;
};

}  // namespace cv::fiscal
